/*
 * Keeps the world shapes of colliders up to date lazily. A change only queues the collider; the
 * next `Near` or `Find` runs `Refresh`, which takes it out of its list and inserts it again from
 * its current pose if it is active and enabled. Both return pointers into the lists, so a later
 * refresh can leave them dangling.
 */
#include "engine/physics/internal/collider_index.h"

#include <algorithm>
#include <bit>

#include "engine/scene/scene_object.h"

namespace vantoro {

void ColliderIndex::MarkStale(Collider& collider) {
    if (!std::exchange(collider._stale, true)) _stale.emplace_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
    if (collider._list < 0) return;
    auto& list = _lists[std::exchange(collider._list, -1)];
    // The last entry fills the gap, so its collider must learn the new slot: taking slot 1 out of
    // five moves slot 4 there. If the removed entry is itself the last, these writes change
    // nothing that matters.
    list.back().collider->_slot = collider._slot;
    list[collider._slot] = list.back();
    list.pop_back();
}

std::vector<const ColliderIndex::Entry*> ColliderIndex::Near(const Bounds& bounds, LayerMask layers, Kinds kinds) {
    Refresh();
    std::vector<const Entry*> found;
    const auto search = [&](int list) {
        for (const auto& entry : _lists[list]) {
            if (entry.bounds.Overlaps(bounds) && !entry.collider->IsDying()) found.push_back(&entry);
        }
    };
    // Each round clears the lowest set bit, so a mask of binary 1010 searches layer 1, then layer
    // 3.
    for (; layers != 0; layers &= layers - 1) {
        const int layer = std::countr_zero(layers);
        if (kinds & SOLIDS) search(ListOf(layer, false));
        if (kinds & TRIGGERS) search(ListOf(layer, true));
    }
    // `Remove` and reinsertion shuffle the lists, so age order has to be restored here; `Dynamics`
    // relies on it when it keeps only the first few.
    std::ranges::sort(found, {}, &Entry::serial);
    return found;
}

const ColliderIndex::Entry* ColliderIndex::Find(const Collider& collider) {
    Refresh();
    return collider._list < 0 ? nullptr : &_lists[collider._list][collider._slot];
}

void ColliderIndex::Refresh() {
    for (const auto& collider : _stale) {
        if (!collider) continue;
        collider->_stale = false;
        Remove(*collider);
        if (collider->IsActiveAndEnabled()) Insert(*collider);
    }
    _stale.clear();
}

void ColliderIndex::Insert(Collider& collider) {
    const auto& object = collider.Object();
    const Mat4& world = object.WorldMatrix();
    const Vec3 scale(glm::length(world[0]), glm::length(world[1]), glm::length(world[2]));
    Shape shape = collider.MakeShape(scale, object.Rotation());
    shape.rotation = glm::normalize(shape.rotation);
    shape.center = glm::dmat4(world) * glm::dvec4(collider.Center(), 1);
    // `_list` is still -1 here, which is how `Find` knows to return null.
    if (!shape.IsValid()) return;

    collider._list = ListOf(object.Layer(), collider.IsTrigger());
    auto& list = _lists[collider._list];
    collider._slot = list.size();
    list.push_back({shape.WorldBounds(), shape, &collider, collider._serial, ++_revision});
}

}  // namespace vantoro
