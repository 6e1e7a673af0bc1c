#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "framework/core/ecs/entity.h"

namespace vantoro {

enum class MoveState { ForwardState = 0, Reverse = 1, Null = 2 };
enum class PointPos { FirstQuartile = 0, SecondQuartile = 1, ThirdlyQuartile = 2, FourthlyQuartile = 3 };

/// Tells from an avatar's trail whether it runs loops, and which way round: loops in the forward sense bring the heart
/// out, a loop the other way, a trail that is no loop or a lapse of 0.8 s without a loop end it. It counts pushes, one
/// a frame, not seconds, in 32-bit floats as the rest of the world's arithmetic.
struct PlayerGestureCom final : IComponent {
    static constexpr int TRIGGERCIRCLENUM = 1;

    void Reset() override {
        _playerMovePoint.clear();
        _centralPoint = Vec3(0);
    }

    bool IsOpenEffect() const { return CircleNum >= TRIGGERCIRCLENUM && CurMoveState == MoveState::ForwardState; }
    bool IsColseEffect() const { return CurMoveState == MoveState::Reverse || CurMoveState == MoveState::Null; }

    /// One point of the trail, once a frame while the avatar runs.
    void PushPoint(Vec3 position);
    /// The avatar stopped: the trail and the count go, the sense of the last loop stays.
    void ResetInfo();
    void JudgePoint();
    void GetCenterPoint();
    void JudgePos();
    MoveState JudgeDirction() const;
    void AddDic(PointPos pos);
    void StartEffectTimer();
    void ResetEffectTimer();

    MoveState CurMoveState = MoveState::Null;
    MoveState OldMoveState = MoveState::Null;
    int CircleNum = 0;
    int AgainstCircleNum = 0;
    int _oldCircleNum = 0;
    /// Oldest first.
    std::vector<Vec3> _playerMovePoint;
    Vec3 _centralPoint{0};
    /// In the order in which the quadrants were first met.
    std::vector<std::pair<PointPos, int>> _pointDic;
    Vec3 _minPos{0};
    Vec3 _maxPos{0};
    float _timer = 0;
    float _temp = 0;
    bool _isStartEffect = false;
    float _delayEffectTimer = 0.8f;
};

}  // namespace vantoro
