/*
 * Hands out the next pose to walk or turn to, skipping ahead when too many are waiting.
 */
#include "world/components/character_move_com.h"

namespace vantoro {

void CharacterMoveCom::Reset() {
    characterPos = Vec3(0);
    characterRot = Vec3(0);
    moveDirection = Vec3(0);
}

namespace {

/// Takes the front, first dropping `JumpFrame` entries from a queue that has grown too long.
template <class T>
T TakeCatchingUp(PoseQueue<T>& queue) {
    // With 24 entries, 12 are dropped, the 13th is returned and 11 remain. The callers make sure
    // that the queue is not empty.
    if (queue.size() >= CharacterMoveCom::MaxQueueCount) {
        for (int i = 0; i < CharacterMoveCom::JumpFrame; ++i) queue.pop();
    }
    T front = queue.front();
    queue.pop();
    return front;
}

}  // namespace

std::optional<float> CharacterMoveCom::GetRotPoint() {
    if (CharacterRotQueue.empty()) return LastRot;
    return TakeCatchingUp(CharacterRotQueue);
}

std::optional<Vec3> CharacterMoveCom::GetPosPoint(bool isIdle) {
    if (!CharacterPosQueue.empty()) {
        // Walking takes points in order; idle cuts 5 waiting points to the last 2, so the avatar
        // soon stops.
        if (!isIdle) return TakeCatchingUp(CharacterPosQueue);
        while (CharacterPosQueue.size() > 2) CharacterPosQueue.pop();
        const Vec3 front = CharacterPosQueue.front();
        CharacterPosQueue.pop();
        return front;
    }
    // Guessed points come after received ones.
    if (!CompensatePosQueue.empty()) {
        const Vec3 front = CompensatePosQueue.front();
        CompensatePosQueue.pop();
        return front;
    }
    if (LastPos) return LastPos;
    // Only reached with both queues empty and no current target.
    if (isIdle) PrognosisMove = true;
    return std::nullopt;
}

}  // namespace vantoro
