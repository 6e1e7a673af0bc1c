#pragma once

#include "framework/core/release_handle.h"
#include "world/systems/base_player_controller.h"
#include "world/systems/free_move_states.h"

namespace vantoro {

struct CharacterMoveCom;
struct FreeMoveEVent;

/// Auto-wander, a developers' switch: the own avatar walks about by itself as if a finger were on the stick. It keeps
/// a heading and turns away from what is in its way, takes a new heading every few seconds, stands for a while now and
/// then, and from time to time walks three circles. It steers only through the avatar's move direction and the
/// stick's move start and end. Owned by the world of a space; main thread.
class PlayerFreeMoveController final : public BasePlayerController {
public:
    using PointPos = FreeMoveGlobals::PointPos;
    enum class PlayerFreeMoveState { Normal = 0, AgainstWall = 1 };

    void Start() override;
    void Destroy() override;

    /// On or off: switching on picks a heading at once; switching off stands the avatar still.
    void OpenFreeMove(const FreeMoveEVent& event);
    /// Back to the first clocks and the heading +z.
    void ResetFreeMove();

    bool IsFreeMove = false;

private:
    void PlayerUpdate(IEntity& player) override;

    /// Each of these handles the frame, which ends it, or passes it on.
    bool PlayerRotateState();
    bool AgainstWallState(const IEntity& player, CharacterMoveCom& move);
    bool PlayerStop(const IEntity& player);
    bool PlayerRandomDir(CharacterMoveCom& move);

    void RandomDir(CharacterMoveCom& move);
    void ChangeDir(CharacterMoveCom& move, PointPos quarter);
    void SetNextPoint(Vec3 point, CharacterMoveCom& move);
    /// Nothing within two units ahead.
    static bool Ray(const IEntity& player);

    PlayerFreeMoveState _playerFreeMoveState = PlayerFreeMoveState::Normal;
    UnSubscribe _openFreeMove;
    FreeMoveGlobals freeMoveGlobals;
    Vec3 curPos{0, 0, 1};
    /// Seconds, all of them.
    float _timer = 0;
    int _playerStopTimer = 12;
    float _rotTimer = 0;
    float _playerRandomDirTimer = 2;
    float _rotateTimer = 0;
    /// 0 until the first reset, so that the first switch-on in a world whirls at once.
    float _rotateRandomTimer = 0;
    float _agnTimer = 0;
    /// It has turned away from something, and the way is not clear yet.
    bool _changeDir = false;
    PointPos _lastPost = PointPos::FirstQuartile;
    PointPos _againstNextPoint = PointPos::FirstQuartile;
};

}  // namespace vantoro
