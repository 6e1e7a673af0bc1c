/*
 * Feeds CharacterMoveCom from position pushes and handles forced placements. A position push
 * appends its samples to the walking queue and adds two guessed points beyond the last one, to
 * cover the wait for the next push. Stage pushes are turned into ConstraintPlayPosEvent, which
 * this controller also receives from the seat logic, so every forced placement here ends in
 * ConstraintCharacterPos.
 */
#include "world/systems/character_move_controller.h"

#include "framework/core/conversions.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/vantoro.h"
#include "session/net/net.h"
#include "world/components/avatar_markers.h"
#include "world/components/character_move_com.h"

namespace vantoro {
namespace {

constexpr int BAD_PUSH = 400;
/// The height of the coffee shop's stage.
constexpr float COFFEE_STAGE_HEIGHT = 0.6f;
/// Of a straight batch of ten, the spacing of its samples.
constexpr float SAMPLE_GAPS = 9;

// The message has its height in posz, while the engine's height is y, so the last two axes swap: a
// sample (1, 2, 0) in x, y, z becomes (1, 0, 2).
Vec3 PointOf(const msg::easyPos& sample) {
    return {DataMapper::MapPos2Float(sample.posx()), DataMapper::MapPos2Float(sample.posz()),
            DataMapper::MapPos2Float(sample.posy())};
}

template <class T>
void Empty(PoseQueue<T>& queue) {
    queue.clear();
}

}  // namespace

bool CharacterMoveController::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<CharacterComponent>() && entity.HasComponent<CharacterMoveCom>();
}

void CharacterMoveController::Start() {
    auto& root = Vantoro::Init();
    _unListen.push_back(root.Net->Listen<msg::MsgPosPush>(this, &CharacterMoveController::OnOtherPlayerMove));
    _unListen.push_back(
        root.Net->Listen<msg::MsgOpenMCPush>(this, &CharacterMoveController::NationalOpenMCPushCallBack));
    _constraintPlayPosEvent =
        root.Event->Subscribe<ConstraintPlayPosEvent>(this, &CharacterMoveController::ConstraintCharacterPos);
}

void CharacterMoveController::Destroy() {
    BaseController::Destroy();
    // Listeners are released in the reverse of the order in which Start added them.
    for (auto release = _unListen.rbegin(); release != _unListen.rend(); ++release) (*release)();
    _unListen.clear();
    std::exchange(_constraintPlayPosEvent, {})();
}

void CharacterMoveController::OnOtherPlayerMove(const msg::MsgPosPush& push) {
    auto& root = Vantoro::Init();
    // An empty uid and an unknown one are both reported as exception events, and no queue is
    // touched.
    if (push.uid().empty()) {
        return root.Event->Fire(VantoExceptionEvent{.code = BAD_PUSH, .describe = "位置移动服务端返回uid为空"});
    }
    auto* entity = root.EcsWorld ? root.EcsWorld->GetEntityByNetID(push.uid()) : nullptr;
    if (!entity) {
        return root.Event->Fire(VantoExceptionEvent{
            .code = BAD_PUSH, .describe = "本地数据没有 " + push.uid() + " 的玩家，但是服务端push了位置信息"});
    }
    // A prop shares the space of ids, and a push without samples gives nothing to guess from: both leave it be.
    auto* move = entity->GetComponent<CharacterMoveCom>();
    if (!move || push.allpos().empty()) return;

    // Guesses made after the previous batch are outdated once real samples arrive.
    // CharacterPosQueue is not emptied, so the path already received is still walked.
    Empty(move->CompensatePosQueue);
    Empty(move->CharacterRotQueue);
    for (const auto& sample : push.allpos()) {
        move->CharacterPosQueue.push(PointOf(sample));
        move->CharacterRotQueue.push(DataMapper::MapPos2Float(sample.rotation()));
    }
    const Vec3 first = PointOf(push.allpos(0)), last = PointOf(*push.allpos().rbegin());
    // For x running from 0 to 9 the gap is 1 and the guesses are 10 and 11. A single sample gives
    // a gap of 0, so both guesses equal that sample.
    const Vec3 gap = (last - first) / SAMPLE_GAPS;
    move->CompensatePosQueue.push(last + gap);
    move->CompensatePosQueue.push(last + 2.0f * gap);
    // Forgets the targets that CharacterMoveBehavior had kept from earlier frames.
    move->LastPos.reset();
    move->LastRot.reset();
}

void CharacterMoveController::NationalOpenMCPushCallBack(const msg::MsgOpenMCPush& push) {
    // The uid is inside base, so without it there is nobody to place.
    if (!push.has_base()) return;
    Vantoro::Init().Event->FireNow(ConstraintPlayPosEvent{
        .ConstraintPos = {DataMapper::MapPos2Float(push.posx()), push.onstage() ? COFFEE_STAGE_HEIGHT : 0,
                          DataMapper::MapPos2Float(push.posy())},
        .ConstraintObjects = ConstraintObject::Character,
        .UID = push.base().uid(),
        .ConstraintRot = Vec3(0)});
}

void CharacterMoveController::ConstraintCharacterPos(const ConstraintPlayPosEvent& event) {
    // The event can name other kinds of object; only characters are handled here.
    if (event.ConstraintObjects != ConstraintObject::Character) return;
    const auto& world = Vantoro::Init().EcsWorld;
    auto* entity = world ? world->GetEntityByNetID(event.UID) : nullptr;
    auto* move = entity ? entity->GetComponent<CharacterMoveCom>() : nullptr;
    if (!move) return;
    // All three queues and both kept targets must go along with the placement, or the next frames
    // would walk the avatar back towards its old path.
    Empty(move->CharacterRotQueue);
    Empty(move->CharacterPosQueue);
    Empty(move->CompensatePosQueue);
    move->LastPos.reset();
    move->LastRot.reset();
    entity->GetSceneObject().SetPosition(event.ConstraintPos);
    entity->GetSceneObject().SetRotation(FromEuler(event.ConstraintRot));
}

}  // namespace vantoro
