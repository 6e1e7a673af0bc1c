#include "engine/physics/internal/dynamics.h"

#include <deque>
#include <unordered_set>

#include <btBulletDynamicsCommon.h>

#include "engine/core/time.h"
#include "engine/physics/internal/bullet_shape.h"
#include "engine/scene/scene_object.h"

namespace vantoro {
namespace {

constexpr double GRAVITY = 9.81;
/// The share of its spin that a body loses in a second, so that a ball comes to rest.
constexpr double SPIN_DAMPING = 0.5;
/// More than gravity and a push from another body add to the motion of one step.
constexpr double REACH_MARGIN = 0.25;
/// In a crowd a body feels only the oldest colliders, which are the scenery: Bullet compares all that it is given.
constexpr std::size_t MOST_OBSTACLES = 32;

/// Bullet's world for one step.
class Simulation {
public:
    Simulation() {
        // Contacts are not kept from step to step, so each step must find enough of them to rest on.
        _configuration.setConvexConvexMultipointIterations();
    }

    void AddBody(RigidBody& body, const Shape& shape) {
        auto& added = _parts.emplace_back(shape, &body).rigid;
        added.setRestitution(body.bounciness);
        added.setDamping(0, SPIN_DAMPING);
        added.setLinearVelocity(ToBullet(body.velocity));
        added.setAngularVelocity(ToBullet(body.angularVelocity));
        // A body that moves farther than its own half size in a step is swept, so that it cannot pass a thin floor.
        const double core = std::min({shape.halfSize.x, shape.halfSize.y, shape.halfSize.z});
        added.setCcdMotionThreshold(core);
        added.setCcdSweptSphereRadius(core / 2);
        _world.addRigidBody(&added);
        added.setGravity({0, body.useGravity ? -GRAVITY : 0, 0});
    }

    void AddObstacle(const Shape& shape) {
        auto& added = _parts.emplace_back(shape, nullptr).rigid;
        added.setRestitution(1);  // Bullet multiplies those of both sides
        _world.addRigidBody(&added);
    }

    void Run() {
        _world.stepSimulation(Time::FIXED_STEP, 0);
        for (const auto& part : _parts) {
            if (part.body) WriteBack(part);
        }
    }

private:
    struct Part {
        Part(const Shape& start, RigidBody* body)
            : shape(start), rigid(body ? 1 : 0, nullptr, shape.convex, Inertia(body ? 1 : 0)), body(body) {
            rigid.setCenterOfMassTransform(shape.pose);
        }
        btVector3 Inertia(double mass) const {
            btVector3 inertia;
            shape.convex->calculateLocalInertia(mass, inertia);
            return inertia;
        }

        BulletShape shape;
        btRigidBody rigid;
        /// Null for an obstacle.
        RigidBody* body;
    };

    static void WriteBack(const Part& part) {
        const btTransform motion = part.rigid.getWorldTransform() * part.shape.pose.inverse();
        const btQuaternion turn = motion.getRotation();
        auto& object = part.body->Object();
        object.SetPosition(FromBullet(motion * ToBullet(object.Position())));
        object.SetRotation(Quat(glm::dquat(turn.w(), turn.x(), turn.y(), turn.z())) * object.Rotation());
        part.body->velocity = FromBullet(part.rigid.getLinearVelocity());
        part.body->angularVelocity = FromBullet(part.rigid.getAngularVelocity());
    }

    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = MOST_OBSTACLES;
        return pools;
    }

    /// Before the world, which reads them as it is destroyed.
    std::deque<Part> _parts;
    btDefaultCollisionConfiguration _configuration{SmallPools()};
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

const ColliderIndex::Entry* VolumeOf(const RigidBody& body, ColliderIndex& colliders) {
    const ColliderIndex::Entry* trigger = nullptr;
    for (const auto* collider : body.Object().GetComponents<Collider>()) {
        const auto* entry = colliders.Find(*collider);
        if (entry && !collider->IsTrigger()) return entry;
        if (!trigger) trigger = entry;
    }
    return trigger;
}

bool CanMove(const RigidBody& body) {
    return body.IsActiveAndEnabled() && !body.IsDying() && IsWithinReach(body.velocity) &&
           IsWithinReach(body.angularVelocity);
}

/// Such a collider moves with a body, so it must not stand in that body's way.
bool IsCarried(const Collider& collider) {
    const auto* body = collider.Object().GetComponentInParent<RigidBody>();
    return body && CanMove(*body);
}

}  // namespace

void Dynamics::Step(ColliderIndex& colliders) {
    std::erase_if(_bodies, [](const Ref<RigidBody>& body) { return !body; });
    if (_bodies.empty()) return;

    Simulation simulation;
    std::unordered_set<const Collider*> obstacles;
    for (const auto& body : _bodies) {
        const auto* volume = CanMove(*body) ? VolumeOf(*body, colliders) : nullptr;
        if (!volume) continue;
        simulation.AddBody(*body, volume->shape);

        const Bounds reach = volume->bounds.Swept(body->velocity * Time::FIXED_STEP).Grown(REACH_MARGIN);
        auto near = colliders.Near(reach, ALL_LAYERS, ColliderIndex::SOLIDS);
        near.resize(std::min(near.size(), MOST_OBSTACLES));
        for (const auto* entry : near) {
            if (IsCarried(*entry->collider) || !obstacles.insert(entry->collider).second) continue;
            simulation.AddObstacle(entry->shape);
        }
    }
    simulation.Run();
}

}  // namespace vantoro
