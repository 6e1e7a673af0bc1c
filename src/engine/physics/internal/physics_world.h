#pragma once

#include <map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/dynamics.h"

namespace vantoro {

/// The service behind colliders, queries and rigid bodies. A fixed step moves the bodies, then tells behaviours of
/// the triggers left, then of those entered. Only a trigger and a solid ever make a pair, so a crowd of solids costs
/// nothing by standing together.
class PhysicsWorld final : public Service {
public:
    void FixedStep() override;
    /// Gives the exits of a collider that will be gone before the next step.
    void EndTouches(std::uint64_t serial);

    ColliderIndex colliders;
    Dynamics dynamics;

private:
    /// The serials of two colliders.
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    struct Touch {
        Ref<Collider> trigger, solid;
        /// Found again in this step. Kept under the pair with the smaller serial first.
        bool lasts = false;
    };

    /// Marks the touches that last, and returns the new ones.
    std::map<Pair, Touch> FindTouches();
    void Begin(Pair pair, const Touch& touch);
    void End(Pair pair);
    static void Tell(const Touch& touch, const char* name, void (Behaviour::*hook)(Collider&));

    /// Each is held both ways round, so that those of one collider lie together.
    std::map<Pair, Touch> _touches;
    std::uint64_t _searchedRevision = 0;
};

inline ColliderIndex& Colliders() {
    return Engine::Use<PhysicsWorld>().colliders;
}

}  // namespace vantoro
