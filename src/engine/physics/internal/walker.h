#pragma once

#include <optional>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/internal/collider_index.h"

namespace vantoro {

/// Works out one move of a character controller on a copy of its capsule; the scene is only read.
class Walker {
public:
    Walker(const CharacterController& controller, const Shape& capsule) : _controller(controller), _capsule(capsule) {}

    Point Center() const { return _capsule.center; }
    bool IsGrounded() const;
    /// Leaves the obstacles that it overlaps, by a short way. Stays where it is when it finds none.
    void GetFree();
    /// True when it ends on the ground.
    bool Move(Point delta);

private:
    struct Blocker : Contact {
        const Shape* shape;
    };

    bool Stride(Point delta);
    /// A level motion, along walls and up slopes, and up edges that are no higher than `highestEdge`.
    void Walk(Point motion, double highestEdge);
    /// Down, sliding off what it cannot stand on. True when it has landed.
    bool Fall(double distance, double highestEdge);
    /// In a straight line, until it touches something.
    std::optional<Blocker> Advance(Point motion);

    std::optional<Contact> DeepestOverlap() const;
    bool PushOut();
    bool SearchFreeSpot();

    std::vector<const ColliderIndex::Entry*> Obstacles(const Bounds& bounds) const;
    bool IsGentle(Point normal) const;
    bool IsStep(const Blocker& blocker, double highestEdge) const;
    double Feet() const { return _capsule.center.y - _capsule.halfSize.y; }
    double StepReach() const;

    const CharacterController& _controller;
    Shape _capsule;
};

}  // namespace vantoro
