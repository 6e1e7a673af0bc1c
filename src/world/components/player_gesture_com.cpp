/*
 * Detects loops in a trail of recent positions. PushPoint collects the points and regularly runs
 * JudgePoint, which finds a centre, sorts the points into quadrants around it and looks for an old
 * point close to the newest. The order in which the quadrants were met gives the sense of the
 * loop. Forward loops raise CircleNum and restart a timer in PushPoint, which ends the effect when
 * it runs out.
 */
#include "world/components/player_gesture_com.h"

#include <algorithm>

#include "framework/core/app_const.h"

namespace vantoro {
namespace {

/// What one push adds to the timers, whatever the frame's length.
constexpr float PUSH_STEP = 0.02f;
// In 32-bit floats five steps of 0.02 add up to just under 0.1, so the judgement falls on every
// sixth push.
constexpr float JUDGE_EVERY = 0.1f;
/// A trail keeps one fewer points than this.
constexpr std::size_t MOST_POINTS = 50;
// Must not be 0: JudgePos multiplies by this height to tell the two sides of the centre apart.
constexpr float TRAIL_HEIGHT = -0.1f;
/// How near the newest point must come to an old one to close a loop.
constexpr float LOOP_CLOSE = 1.0f;
constexpr std::size_t QUADRANTS = 4;

}  // namespace

void PlayerGestureCom::PushPoint(Vec3 position) {
    _timer += PUSH_STEP;
    _playerMovePoint.emplace_back(position.x, TRAIL_HEIGHT, position.z);
    if (_playerMovePoint.size() >= MOST_POINTS) _playerMovePoint.erase(_playerMovePoint.begin());
    if (_timer >= JUDGE_EVERY) {
        _timer = 0;
        JudgePoint();
    }
    if (!_isStartEffect) return;
    _temp += PUSH_STEP;
    // Each forward loop sets _temp back to 0, so this is reached after some 40 pushes without
    // another one. The Null state then makes IsColseEffect true.
    if (_temp > _delayEffectTimer && _oldCircleNum >= CircleNum) {
        CircleNum = 0;
        AgainstCircleNum = 0;
        _temp = 0;
        _isStartEffect = false;
        CurMoveState = MoveState::Null;
    }
}

// With the count at 0 IsOpenEffect turns false, but a forward state that is kept leaves
// IsColseEffect false too.
void PlayerGestureCom::ResetInfo() {
    _timer = 0;
    CircleNum = 0;
    _playerMovePoint.clear();
    _pointDic.clear();
    ResetEffectTimer();
}

void PlayerGestureCom::JudgePoint() {
    if (_playerMovePoint.empty()) return;
    // The centre must come first, since JudgePos measures every point against it.
    GetCenterPoint();
    JudgePos();
    if (_pointDic.size() >= QUADRANTS) {
        const std::size_t count = _playerMovePoint.size();
        const Vec3 newest = _playerMovePoint.back();
        // Only the older half is compared, as the points just before the newest are near it
        // without any loop: of 12 points, those at 0 to 6 are tried.
        for (std::size_t i = 0; i < count && i <= count / 2; ++i) {
            const Vec3 point = _playerMovePoint[i];
            const float distance = glm::distance(point, newest);
            if (glm::dot(point, newest) > 0 && distance < LOOP_CLOSE) {
                OldMoveState = CurMoveState;
                CurMoveState = JudgeDirction();
                if (CurMoveState == MoveState::ForwardState) {
                    _playerMovePoint.clear();
                    // A change of sense starts the count at 1; a further loop in the same sense,
                    // or one after Null, adds to it.
                    if (OldMoveState == MoveState::Reverse) {
                        CircleNum = 1;
                        AgainstCircleNum = 0;
                    } else {
                        CircleNum += 1;
                    }
                    StartEffectTimer();
                } else if (CurMoveState == MoveState::Reverse) {
                    _playerMovePoint.clear();
                    if (OldMoveState == MoveState::ForwardState) {
                        CircleNum = 0;
                        AgainstCircleNum = 1;
                    } else {
                        AgainstCircleNum += 1;
                    }
                }
                // The trail may have been cleared above, so `count` no longer holds and the loop
                // must not index it again.
                break;
            }
            if (distance > LOOP_CLOSE && CurMoveState == MoveState::ForwardState) CurMoveState = MoveState::Null;
        }
    }
    // The quadrants are gathered afresh for each judgement; leftovers would falsify the order that
    // JudgeDirction reads.
    _pointDic.clear();
}

// Takes the points nearest to and farthest from the world's origin, not extremes per axis, and
// puts the centre midway: (2, -0.1, 0) and (6, -0.1, 0) give (4, -0.1, 0). The trail must not be
// empty.
void PlayerGestureCom::GetCenterPoint() {
    _minPos = _playerMovePoint.front();
    _maxPos = Vec3(0);
    for (const Vec3 point : _playerMovePoint) {
        if (glm::length(_minPos) > glm::length(point)) _minPos = point;
        if (glm::length(_maxPos) < glm::length(point)) _maxPos = point;
    }
    _centralPoint = (_maxPos - _minPos) / 2.0f + _minPos;
}

void PlayerGestureCom::JudgePos() {
    const Vec3 centre = _centralPoint;
    for (const Vec3 point : _playerMovePoint) {
        const float distance = glm::distance(centre, point);
        // The band of distances from the centre in which points count, as the movement panel has tuned it.
        if (distance > AppConst::MaxDis || distance < AppConst::MinDis) continue;
        const Vec3 toPoint = point - centre;
        const float along = glm::dot(toPoint, centre);
        // All points share one height, so this is that height times the x offset, and its sign is
        // opposite to the offset's. For centre (4, -0.1, 0) and offset (1, 0, 1), along is 4 and
        // turn is -0.1, which is ThirdlyQuartile.
        const float turn = glm::cross(toPoint, centre).z;
        if (along >= 0) {
            AddDic(turn >= 0 ? PointPos::FourthlyQuartile : PointPos::ThirdlyQuartile);
        } else {
            AddDic(turn <= 0 ? PointPos::SecondQuartile : PointPos::FirstQuartile);
        }
    }
}

MoveState PlayerGestureCom::JudgeDirction() const {
    if (_pointDic.size() < 2) return MoveState::Null;
    using enum PointPos;
    // Only the first two quadrants met decide, and the trail is scanned oldest first. First then
    // Fourthly is forward, First then Second is reverse, and opposite quadrants such as First and
    // Thirdly give Null.
    const std::pair pair{_pointDic[0].first, _pointDic[1].first};
    static constexpr std::pair<PointPos, PointPos> FORWARD[] = {{FirstQuartile, FourthlyQuartile},
                                                                {SecondQuartile, FirstQuartile},
                                                                {ThirdlyQuartile, SecondQuartile},
                                                                {FourthlyQuartile, ThirdlyQuartile}};
    static constexpr std::pair<PointPos, PointPos> REVERSE[] = {{FirstQuartile, SecondQuartile},
                                                                {SecondQuartile, ThirdlyQuartile},
                                                                {ThirdlyQuartile, FourthlyQuartile},
                                                                {FourthlyQuartile, FirstQuartile}};
    if (std::ranges::find(FORWARD, pair) != std::end(FORWARD)) return MoveState::ForwardState;
    if (std::ranges::find(REVERSE, pair) != std::end(REVERSE)) return MoveState::Reverse;
    return MoveState::Null;
}

// A list searched in turn, not a sorted map, because the order of first meeting carries the sense
// of the loop.
void PlayerGestureCom::AddDic(PointPos pos) {
    const auto entry = std::ranges::find(_pointDic, pos, &std::pair<PointPos, int>::first);
    if (entry == _pointDic.end()) {
        _pointDic.emplace_back(pos, 1);
    } else {
        ++entry->second;
    }
}

void PlayerGestureCom::StartEffectTimer() {
    _temp = 0;
    _isStartEffect = true;
    // Noted after the count was raised, so that PushPoint can tell whether it has grown since.
    _oldCircleNum = CircleNum;
}

void PlayerGestureCom::ResetEffectTimer() {
    _isStartEffect = false;
    _temp = 0;
}

}  // namespace vantoro
