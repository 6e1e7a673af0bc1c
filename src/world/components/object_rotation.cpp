/*
 * Animates one object each frame, as a ball or as a duck. The ball spins and bobs about _startPos,
 * which Awake sets. The duck alternates between Swim and Rest on a single timer, and Rest draws
 * the lengths of the next cycle as it ends. Swim heads for the current point, turns towards it and
 * lays the wobble on top, then reshuffles the points after a full round.
 */
#include "world/components/object_rotation.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace vantoro {
namespace {

// How near a point must be to count as reached.
constexpr float ARRIVED = 0.01f;
/// Degrees a second, up to the widest.
constexpr float WOBBLE_SPEED = 10;
// At 10 degrees a second, one tilt out to 20 and back takes about 4 seconds.
constexpr float WOBBLE_WIDEST = 20;
/// Seconds, from which the next swim and rest are drawn.
constexpr float SHORTEST_SWIM = 10, LONGEST_SWIM = 15;
constexpr float SHORTEST_REST = 3, LONGEST_REST = 8;

Vec3 MoveTowards(Vec3 from, Vec3 to, float most) {
    const Vec3 way = to - from;
    const float length = glm::length(way);
    // A step that covers the remaining way lands on the target instead of passing it: 0.3 left
    // with a step of 0.5 gives `to`.
    return length <= most || length == 0 ? to : from + way / length * most;
}

}  // namespace

void ObjectRotation::Configure(const Fields& fields) {
    _curExercise = static_cast<Exercise>(fields["_curExercise"].Or(0));
    _rotateObj = fields["_rotateObj"].Object();
    _rotateSpeed = fields["_rotateSpeed"].Or(_rotateSpeed);
    _moveSpeed = fields["_moveSpeed"].Or(_moveSpeed);
    radius = fields["radius"].Or(radius);
    for (const auto& point : fields["_movePoint"].List()) {
        if (auto* object = point.Object()) _movePoint.emplace_back(object);
    }
    _rotateLookSpeed = fields["_rotateLookSpeed"].Or(_rotateLookSpeed);
    perRadian = fields["perRadian"].Or(perRadian);
    radian = fields["radian"].Or(radian);
}

void ObjectRotation::Awake() {
    // The middle lies one radius above the placed position, so the bob never dips below it: with
    // radius 0.3 it spans 0 to 0.6 above.
    if (_rotateObj) _startPos = _rotateObj->Position() + Vec3(0, radius, 0);
}

void ObjectRotation::Update() {
    if (!_rotateObj) return;
    if (_curExercise == Exercise::Ball) return Ball();
    Duck();
}

void ObjectRotation::Ball() {
    _rotateObj->Rotate({0, _rotateSpeed * Time::Delta(), 0});
    // At 0.03 a frame, one full bob takes about 209 frames.
    radian += perRadian;
    _rotateObj->SetPosition(_startPos + Vec3(0, std::cos(radian) * radius, 0));
}

void ObjectRotation::Duck() {
    _duckMoveTimer += Time::Delta();
    // With the initial values the duck swims until 10 s and rests until 13 s, when Rest sets the
    // timer back to 0.
    if (_duckMoveTimer < _duckWaitMoveTimer) return Swim();
    Rest();
}

void ObjectRotation::Rest() {
    radian += perRadian;
    // Only the height changes, so the duck bobs where the swim left it.
    Vec3 at = _rotateObj->LocalPosition();
    at.y = _startPos.y + std::cos(radian) * radius;
    _rotateObj->SetLocalPosition(at);
    if (_duckMoveTimer < _duckWaitMoveTimer + _duckWaitTimer) return;
    _duckMoveTimer = 0;
    _duckWaitMoveTimer = random::Range(SHORTEST_SWIM, LONGEST_SWIM);
    _duckWaitTimer = random::Range(SHORTEST_REST, LONGEST_REST);
}

void ObjectRotation::Swim() {
    // Without a usable point the duck stays put, while the timer in Duck runs on towards the rest.
    if (_movePoint.empty() || !_movePoint[_index]) return;
    const float delta = Time::Delta();
    const Vec3 target = _movePoint[_index]->LocalPosition();
    const Vec3 from = _rotateObj->LocalPosition();
    const Vec3 at = MoveTowards(from, target, _moveSpeed * delta);
    _rotateObj->SetLocalPosition(at);
    Quat rotation = _rotateObj->LocalRotation();
    // A zero direction gives no heading to look along. The factor is capped at 1 so that a long
    // frame cannot turn the duck past its target.
    if (const Vec3 direction = target - from; direction != Vec3(0)) {
        rotation = glm::slerp(rotation, LookRotation(direction), std::min(_rotateLookSpeed * delta, 1.0f));
    }
    _rotateObj->SetLocalRotation(Wobble(rotation));
    if (glm::distance(at, target) > ARRIVED) return;
    // Reaching the last point ends the round; the new order may begin with that same point.
    if (++_index < static_cast<int>(_movePoint.size())) return;
    _index = 0;
    Shuffle();
}

// Tilts the duck about one axis, out and back, keeping only the yaw of `rotation` so that tilts of
// earlier frames do not add up. The next axis is drawn only at 0 degrees, where all four tilts are
// alike, so the change causes no jump.
Quat ObjectRotation::Wobble(Quat rotation) {
    const DuckRota axis = _duckRota;
    _duckRotate += (_isForwared ? WOBBLE_SPEED : -WOBBLE_SPEED) * Time::Delta();
    if (_duckRotate >= WOBBLE_WIDEST) {
        _duckRotate = WOBBLE_WIDEST;
        _isForwared = false;
    } else if (_duckRotate <= 0) {
        _duckRotate = 0;
        _isForwared = true;
        _duckRota = static_cast<DuckRota>(random::Range(0, 4));
    }
    const float yaw = ToEuler(rotation).y;
    switch (axis) {
        case DuckRota::Left:
            return FromEuler({-_duckRotate, yaw, 0});
        case DuckRota::Right:
            return FromEuler({_duckRotate, yaw, 0});
        case DuckRota::Up:
            return FromEuler({0, yaw, _duckRotate});
        case DuckRota::Down:
            return FromEuler({0, yaw, -_duckRotate});
    }
    return rotation;
}

// Draws points from the old list without putting them back, so each one appears exactly once in
// the new order.
void ObjectRotation::Shuffle() {
    std::vector<Ref<SceneObject>> left = std::move(_movePoint);
    _movePoint.clear();
    while (!left.empty()) {
        const int pick = random::Range(0, static_cast<int>(left.size()));
        _movePoint.push_back(left[pick]);
        left.erase(left.begin() + pick);
    }
}

}  // namespace vantoro
