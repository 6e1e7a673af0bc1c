/*
 * Moves and turns avatars a little each frame towards targets taken from CharacterMoveCom, which
 * CharacterMoveController fills. For each entity it turns first, then handles the delayed idle
 * animation, then steps the position. LastPos and LastRot carry an unfinished target into later
 * frames and are cleared on arrival.
 */
#include "world/systems/character_move_behavior.h"

#include "engine/core/time.h"
#include "framework/core/app_const.h"
#include "world/components/avatar_markers.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_ani_com.h"
#include "world/components/character_move_com.h"

namespace vantoro {
namespace {

/// Closer than these, it has arrived.
constexpr float ARRIVED_DEGREES = 5;
constexpr float ARRIVED_DISTANCE = 0.1f;

/// Normalised linear interpolation along the shorter way.
Quat Nlerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative avoids turning the long way round.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

bool CharacterMoveBehavior::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<CharacterComponent>() && entity.HasComponent<CharacterMoveCom>() &&
           !entity.HasComponent<ChairPosCom>();
}

void CharacterMoveBehavior::Update(const EntitySet& entities) {
    for (auto& entity : entities) {
        auto& move = *entity.GetComponent<CharacterMoveCom>();
        auto* ani = entity.GetComponent<CharacterAniCom>();
        if (!ani) continue;
        auto& body = entity.GetSceneObject();
        PlayerRotate(body, move);
        // Runs before PlayerMove because it may clear IsIdle, which PlayerMove passes on when it
        // asks for the next point.
        PlayerPosCompensate(move, *ani);
        PlayerMove(body, move, *ani);
    }
}

void CharacterMoveBehavior::PlayerRotate(SceneObject& body, CharacterMoveCom& move) {
    const auto target = move.GetRotPoint();
    if (!target) return;
    const Quat toward = FromEuler({0, *target, 0});
    // The cap at 1 stops a long frame from turning past the target: a product of 1.6 is used as 1,
    // which lands exactly on it.
    const float t = std::min(Time::Delta() * static_cast<float>(AppConst::RotationSpeed), 1.0f);
    body.SetRotation(Nlerp(body.Rotation(), toward, t));
    move.LastRot = target;
    move.characterRot = body.EulerAngles();
    if (AngleBetween(body.Rotation(), toward) <= ARRIVED_DEGREES) move.LastRot.reset();
}

void CharacterMoveBehavior::PlayerPosCompensate(CharacterMoveCom& move, CharacterAniCom& ani) {
    if (!ani.IsIdle || !move.PrognosisMove) return;
    ani.CompensateTimer += Time::Delta();
    // With frames of 0.04 s the timer reads 0.04, 0.08 and 0.12, so the third frame switches to
    // idle.
    if (ani.CompensateTimer < _compensateTargetTimer) return;
    // Clearing both flags makes the switch happen once; a new idle state and a new PrognosisMove
    // are needed to start the timer again.
    ani.IsIdle = false;
    ani.SetAniState(CharacterAnimEnum::idle);
    ani.CompensateTimer = 0;
    move.PrognosisMove = false;
}

void CharacterMoveBehavior::PlayerMove(SceneObject& body, CharacterMoveCom& move, const CharacterAniCom& ani) {
    const auto target = move.GetPosPoint(ani.IsIdle);
    if (!target) return;
    move.LastPos = target;
    const Vec3 next = GetPlayerMovePos(body.Position(), *target, Time::Delta() * static_cast<float>(AppConst::Speed));
    body.SetPosition(next);
    move.characterPos = next;
    if (glm::distance(next, *target) <= ARRIVED_DISTANCE) move.LastPos.reset();
}

Vec3 CharacterMoveBehavior::GetPlayerMovePos(Vec3 current, Vec3 target, float distance) {
    const Vec3 direction = Normalized(target - current);
    const Vec3 candidate = current + direction * distance;
    // A reversed direction means that the step went past. From x = 0 to 1, a step of 0.4 gives
    // 0.4, but a step of 1.5 would overshoot and returns 1.
    if (glm::dot(Normalized(target - candidate), direction) <= 0) return target;
    return candidate;
}

}  // namespace vantoro
