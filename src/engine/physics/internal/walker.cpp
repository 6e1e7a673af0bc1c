#include "engine/physics/internal/walker.h"

#include <algorithm>

#include "engine/physics/internal/physics_world.h"
#include "engine/scene/scene_object.h"

namespace vantoro {
namespace {

constexpr Point UPWARD{0, 1, 0};
/// How deep the capsule may graze a surface without being stopped. It takes the place of a skin: the capsule rests
/// right on the floor, and still glides along it and over its seams.
constexpr double GRAZE = 2e-4;
/// Ground this near below is stood on.
constexpr double FOOTING = 2e-3;
constexpr double NEGLIGIBLE = 1e-7;
constexpr int MOST_SLIDES = 8;
constexpr double MOST_STRIDES = 64;
/// The search for a free spot goes out this far, in steps of half the radius.
constexpr int SEARCH_RINGS = 16;

Point Level(Point vector) {
    return {vector.x, 0, vector.z};
}

bool LeadsInto(Point motion, const std::vector<Point>& normals) {
    return std::ranges::any_of(normals, [&](Point normal) { return glm::dot(motion, normal) < -NEGLIGIBLE; });
}

}  // namespace

bool Walker::IsGrounded() const {
    // A long trial fall: a short one would only graze the second side of a wedge, and miss it.
    Walker trial = *this;
    return trial.Fall(_capsule.halfSize.y, StepReach()) && Feet() - trial.Feet() <= FOOTING;
}

void Walker::GetFree() {
    const Point start = _capsule.center;
    if (PushOut()) return;
    _capsule.center = start;
    if (!SearchFreeSpot()) _capsule.center = start;
}

bool Walker::Move(Point delta) {
    // Short strides, so that a long move meets steps and slopes as many short ones would.
    const double wanted = std::ceil(glm::length(Level(delta)) / std::max(_capsule.halfSize.x / 2, GRAZE));
    const double strides = std::clamp(wanted, 1.0, MOST_STRIDES);
    bool grounded = false;
    for (int i = 0; i < strides; ++i) grounded = Stride(delta / strides);
    return grounded;
}

bool Walker::Stride(Point delta) {
    if (delta.y > 0) {
        Advance(UPWARD * delta.y);
        Walk(Level(delta), Feet());
        return false;
    }
    const bool wasGrounded = IsGrounded();
    const double startFeet = Feet();
    const double highestEdge = StepReach();
    Walk(Level(delta), wasGrounded ? highestEdge : startFeet);

    // It looks for ground farther down than it was asked to go, and keeps that only if it finds some.
    const Point walked = _capsule.center;
    const double climbed = Feet() - startFeet;
    const double search = FOOTING + (wasGrounded ? climbed + _controller.stepHeight : 0);
    if (Fall(search - delta.y, highestEdge)) return true;
    _capsule.center = walked;
    return Fall(-delta.y, highestEdge);
}

void Walker::Walk(Point motion, double highestEdge) {
    std::vector<Point> walls;
    Point heading = motion;
    for (int slide = 0; slide < MOST_SLIDES; ++slide) {
        const auto blocker = Advance(heading);
        if (!blocker) return;
        motion *= 1 - blocker->fraction;
        heading = Level(heading) * (1 - blocker->fraction);

        if (IsGentle(blocker->normal)) {
            heading.y = -glm::dot(heading, blocker->normal) / blocker->normal.y;
        } else if (IsStep(*blocker, highestEdge) && !Walker(*this).Advance(UPWARD * (blocker->point.y - Feet()))) {
            _capsule.center.y += blocker->point.y - Feet();
        } else {
            if (glm::length(Level(blocker->normal)) < NEGLIGIBLE) return;
            // From the motion asked for, not from the last slide, or it would swing to and fro in a corner.
            const Point wall = glm::normalize(Level(blocker->normal));
            heading = motion - wall * glm::dot(motion, wall);
            if (LeadsInto(heading, walls)) return;
            walls.push_back(wall);
        }
    }
}

bool Walker::Fall(double distance, double highestEdge) {
    std::vector<Point> slopes;
    Point heading = -UPWARD * distance;
    for (int slide = 0; slide < MOST_SLIDES; ++slide) {
        const auto blocker = Advance(heading);
        if (!blocker) return false;
        if (IsGentle(blocker->normal) || IsStep(*blocker, std::min(highestEdge, StepReach()))) return true;

        distance *= 1 - blocker->fraction;
        const Point away = Level(blocker->normal);
        heading = (away * blocker->normal.y / glm::dot(away, away) - UPWARD) * distance;
        if (LeadsInto(heading, slopes)) break;
        slopes.push_back(blocker->normal);
    }
    // Wedged between steep sides. That must count as ground, or it would fall for ever without moving.
    return true;
}

std::optional<Walker::Blocker> Walker::Advance(Point motion) {
    if (!(glm::length(motion) > NEGLIGIBLE)) return std::nullopt;
    Shape slim = _capsule;
    slim.halfSize -= GRAZE;

    std::optional<Blocker> first;
    for (const auto* obstacle : Obstacles(_capsule.WorldBounds().Swept(motion))) {
        auto contact = Sweep(slim, motion, obstacle->shape);
        if (!contact) continue;
        // Back to where the full capsule touched.
        contact->fraction = std::max(0.0, contact->fraction + GRAZE / glm::dot(motion, contact->normal));
        if (!first || contact->fraction < first->fraction) first = Blocker{*contact, &obstacle->shape};
    }
    _capsule.center += motion * (first ? first->fraction : 1);
    return first;
}

std::optional<Contact> Walker::DeepestOverlap() const {
    std::optional<Contact> deepest;
    for (const auto* obstacle : Obstacles(_capsule.WorldBounds())) {
        const auto contact = NearestContact(_capsule, obstacle->shape);
        if (contact && contact->gap < (deepest ? deepest->gap : -2 * GRAZE)) deepest = contact;
    }
    return deepest;
}

bool Walker::PushOut() {
    for (int push = 0; push < MOST_SLIDES; ++push) {
        const auto overlap = DeepestOverlap();
        if (!overlap) return true;
        _capsule.center -= overlap->normal * overlap->gap;
    }
    return false;
}

// For where the pushes cancel out, as between a table and the floor.
bool Walker::SearchFreeSpot() {
    constexpr Point DIRECTIONS[] = {{1, 0, 0},  {-1, 0, 0}, {0, 0, 1},   {0, 0, -1}, {1, 0, 1},
                                    {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, UPWARD};
    const Point start = _capsule.center;
    for (int ring = 1; ring <= SEARCH_RINGS; ++ring) {
        for (const Point direction : DIRECTIONS) {
            _capsule.center = start + glm::normalize(direction) * (ring * _capsule.halfSize.x / 2);
            if (!DeepestOverlap()) return true;
        }
    }
    return false;
}

std::vector<const ColliderIndex::Entry*> Walker::Obstacles(const Bounds& bounds) const {
    auto near = Colliders().Near(bounds, _controller.blockingLayers, ColliderIndex::SOLIDS);
    std::erase_if(near, [this](const ColliderIndex::Entry* entry) {
        const SceneObject* object = &entry->collider->Object();
        while (object && object != &_controller.Object()) object = object->Parent();
        return object != nullptr;
    });
    return near;
}

bool Walker::IsGentle(Point normal) const {
    constexpr float TOLERANCE = 0.01f;  // degrees; a slope built right at the limit is walked
    return normal.y >= std::cos(glm::radians(double{std::clamp(_controller.slopeLimit, 0.0f, 89.0f) + TOLERANCE}));
}

// The round foot meets an edge at a steep angle; what tells it from a steep slope is the surface just above.
bool Walker::IsStep(const Blocker& blocker, double highestEdge) const {
    if (blocker.normal.y < FOOTING || blocker.point.y > highestEdge) return false;
    const auto top = NearestContact(Shape::Sphere(blocker.point + UPWARD * FOOTING, 0), *blocker.shape);
    return top && IsGentle(top->normal);
}

double Walker::StepReach() const {
    return Feet() + _controller.stepHeight + FOOTING;
}

}  // namespace vantoro
