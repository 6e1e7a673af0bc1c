#pragma once

#include <vector>

#include "framework/core/events/world_events.h"
#include "framework/core/release_handle.h"
#include "world/systems/base_player_controller.h"

namespace vantoro {

namespace ui {
class Joystick;
}

/// Turns the joystick into the own avatar's move direction on each fixed step, and reports its pose to the server: ten
/// steps' samples in one `MsgPosReq`, or on the football pitch one `MsgSoccerMoveReq` every fifth step. It also
/// applies the poses that the rest of the client forces on the avatar. Owned by the world of a space; main thread.
class PlayerMoveController final : public BasePlayerController {
public:
    /// Fixed steps per report.
    static constexpr int interval = 10;
    static constexpr int footBallinterval = 5;

    void Start() override;
    void Destroy() override;

private:
    void PlayerStepUpdate(IEntity& player) override;

    void OnJoystickMove(Vec2 axes);
    /// Works out the direction from the stick and the fall, and notes the pose. Gravity applies off the ground only
    /// over the walkable quarter of the plane (x and z of 0 or more), unless `alwaysFall`.
    void Steer(IEntity& player, bool alwaysFall);
    void AddSample(Vec3 position, float yaw);

    /// Sends the pending samples, unless there are none or, without `isSpecial`, the avatar has not moved or turned
    /// since the last report.
    void SendPos(bool isSpecial);
    void ClearPlayerPos();
    void PushPos();
    void SoccerMoveReq(int PosX, int PosY, int RotY);
    void SoccerMoveResp(const msg::MsgSoccerMoveResp& resp);
    void ConstraintPlayPos(const ConstraintPlayPosEvent& constraint);
    void NationalOpenMCPushCallBack(const msg::MsgOpenMCPush& push);

    Ref<ui::Joystick> _joystick;
    /// The stick's x and z while grounded, and in y the fall so far.
    Vec3 _dir{0};
    Vec2 _axesPos{0};
    int count = interval;
    int footBallMoveInterval = footBallinterval;
    std::vector<UnSubscribe> _unSubscribesList;
    std::vector<UnListen> unListen;
    /// Negative while the steps after a forced pose are passed over: the controller still stands where it was for the
    /// first of them.
    int lockFrame = 0;
    /// The samples: x, z and y in thousandths, and the yaw in thousandths of a degree.
    std::vector<int> listX;
    std::vector<int> listY;
    std::vector<int> listZ;
    std::vector<int> listRotY;
    /// The pose of the last report.
    Vec3 oldPos{0};
    Vec3 oldRot{0};
    /// Pitch reports are suspended.
    bool _isLock = false;
};

}  // namespace vantoro
