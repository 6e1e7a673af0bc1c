#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/internal/shape.h"
#include "engine/physics/layer_mask.h"

namespace vantoro {

/// The world shapes of all enabled colliders, in one flat list for each layer's solids and one for its triggers.
/// Adding, moving and removing cost the same however many share a spot, which a tree of bounds cannot promise; a
/// search reads only the lists it asks for. Owned by the `PhysicsWorld`.
///
///     for (const auto* entry : Colliders().Near(sphere.WorldBounds(), 1 << 9, ColliderIndex::SOLIDS)) ...
class ColliderIndex {
public:
    enum Kinds { SOLIDS = 1, TRIGGERS = 2, BOTH = SOLIDS | TRIGGERS };

    /// Good until a collider changes.
    struct Entry {
        Bounds bounds;
        Shape shape;
        Collider* collider;
        /// An older collider has a smaller one.
        std::uint64_t serial;
        /// What `Revision` read when the entry last changed.
        std::uint64_t revision;
    };

    void Enrol(Collider& collider) { collider._serial = ++_lastSerial; }
    void MarkStale(Collider& collider);
    void Remove(Collider& collider);

    /// Those whose bounds overlap, oldest first, without the dying.
    std::vector<const Entry*> Near(const Bounds& bounds, LayerMask layers, Kinds kinds);
    /// Null when the collider is disabled or absurd.
    const Entry* Find(const Collider& collider);
    std::uint64_t Revision() const { return _revision; }

private:
    static int ListOf(int layer, bool triggers) { return 2 * layer + triggers; }
    void Refresh();
    void Insert(Collider& collider);

    std::array<std::vector<Entry>, 2 * LAYER_COUNT> _lists;
    std::vector<Ref<Collider>> _stale;
    std::uint64_t _lastSerial = 0;
    std::uint64_t _revision = 0;
};

}  // namespace vantoro
