/*
 * Runs the fixed step and turns overlaps of triggers and solids into enter and exit calls.
 * `FindTouches` compares the present overlaps with `_touches`, marking those that last and
 * collecting new ones; `FixedStep` then ends the unmarked and begins the new. The search is
 * finished before the first handler runs, because a handler may change colliders and so invalidate
 * the entries being read.
 */
#include "engine/physics/internal/physics_world.h"

#include "engine/core/console.h"
#include "engine/scene/scene_object.h"

namespace vantoro {
namespace {

bool IsPresent(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled() && !collider->IsDying();
}

}  // namespace

void PhysicsWorld::FixedStep() {
    dynamics.Step(colliders);

    const auto begun = FindTouches();
    std::vector<Pair> ended;
    // `FindTouches` marks only the copy with the smaller serial first, so the mirrored copy is
    // ignored here. Ended pairs are gathered first, since `End` erases from the map being walked.
    for (auto& [pair, touch] : _touches) {
        if (!std::exchange(touch.lasts, false) && pair.first < pair.second) ended.push_back(pair);
    }
    for (const auto& pair : ended) End(pair);
    for (const auto& [pair, touch] : begun) Begin(pair, touch);
}

void PhysicsWorld::EndTouches(std::uint64_t serial) {
    for (;;) {
        // This finds the first pair that starts with the serial: for 5 it passes over (3, 5) but
        // meets the mirror (5, 3). The lookup starts afresh each round because `End` erases
        // entries and runs handlers.
        const auto touch = _touches.lower_bound({serial, 0});
        if (touch == _touches.end() || touch->first.first != serial) return;
        End(touch->first);
    }
}

std::map<PhysicsWorld::Pair, PhysicsWorld::Touch> PhysicsWorld::FindTouches() {
    const Bounds everywhere{Point(-WORLD_REACH), Point(WORLD_REACH)};
    std::map<Pair, Touch> begun;
    for (const auto* trigger : colliders.Near(everywhere, ALL_LAYERS, ColliderIndex::TRIGGERS)) {
        // This search refreshes too, but nothing has become stale since the outer one, so the
        // trigger entries stay valid.
        for (const auto* solid : colliders.Near(trigger->bounds, ALL_LAYERS, ColliderIndex::SOLIDS)) {
            if (&solid->collider->Object() == &trigger->collider->Object()) continue;
            const Pair pair = std::minmax(trigger->serial, solid->serial);
            const auto known = _touches.find(pair);
            const bool touched = known != _touches.end();
            // If neither shape was inserted since the last search, the old answer still holds and
            // the exact test is skipped. After a search at revision 12, entries of revision 9 and
            // 13 are tested, 9 and 11 are not.
            const bool changed = std::max(trigger->revision, solid->revision) > _searchedRevision;
            const bool touches = changed ? Overlap(solid->shape, trigger->shape) : touched;
            if (touched) {
                known->second.lasts = touches;
            } else if (touches) {
                begun[pair] = {trigger->collider, solid->collider};
            }
        }
    }
    _searchedRevision = colliders.Revision();
    return begun;
}

void PhysicsWorld::Begin(Pair pair, const Touch& touch) {
    // An earlier handler of this step may have taken one of them away.
    if (!IsPresent(touch.trigger) || !IsPresent(touch.solid)) return;
    // Stored before anyone is told, so that a call of `EndTouches` from a handler finds the touch
    // and can end it.
    _touches[pair] = _touches[{pair.second, pair.first}] = touch;
    Tell(touch, "OnTriggerEnter", &Behaviour::OnTriggerEnter);
}

void PhysicsWorld::End(Pair pair) {
    // Taken out before the handlers run, so that one that leads to `EndTouches` does not report
    // the same exit again.
    const auto touch = _touches.extract(pair);
    _touches.erase({pair.second, pair.first});
    Tell(touch.mapped(), "OnTriggerExit", &Behaviour::OnTriggerExit);
}

void PhysicsWorld::Tell(const Touch& touch, const char* name, void (Behaviour::*hook)(Collider&)) {
    const auto tell = [&](const Collider& own, Collider& other) {
        for (auto* behaviour : own.Object().GetComponents<Behaviour>()) {
            if (!behaviour->IsActiveAndEnabled() || behaviour->IsDying()) continue;
            console::Guard(name, [&] { (behaviour->*hook)(other); });
        }
    };
    tell(*touch.trigger, *touch.solid);
    tell(*touch.solid, *touch.trigger);
}

}  // namespace vantoro
