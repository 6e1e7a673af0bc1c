#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/routine.h"

namespace vantoro {

class Collider;
class Fields;
class SceneObject;

/// A part of a scene object, owned by it. Main thread. Game code derives from `Behaviour`.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    /// Valid from `Configure` on, not in the constructor.
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Awake, enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _live; }

    /// Removes it at the end of the frame; its callbacks, routines and tweens end now.
    void Destroy();

protected:
    /// Takes the values that a template gives it. The template's objects and components exist; none is awake yet.
    virtual void Configure(const Fields&) {}
    /// Once, inside `AddComponent` or `Instantiate`, also on an inactive object.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// After the last `OnDisable`. All that is destroyed with it can still be read.
    virtual void OnDestroy() {}

    /// The object's own active flag, parent or layer has changed.
    virtual void OnObjectChanged() {}
    /// The object's world pose has changed for the first time since `WorldMatrix` was read. Must not read or change it.
    virtual void OnMoved() {}

private:
    friend class Assembly;
    friend class Behaviour;
    friend class Scene;
    friend class SceneObject;

    virtual void Wake();
    virtual void OnObjectDeactivated() {}
    void Refresh();
    void Retire();

    SceneObject* _object = nullptr;
    bool _awake = false;
    bool _enabled = true;
    bool _live = false;
};

/// A component with per-frame hooks, which run while it is active and enabled, in the order of waking. An exception
/// that leaves a hook is logged and the frame goes on.
///
///     class Spinner final : public Behaviour {
///         void Configure(const Fields& fields) override { _speed = fields["speed"].Or(90.0f); }
///         void Update() override { Object().Rotate({0, _speed * Time::Delta(), 0}); }
///         float _speed = 0;
///     };
class Behaviour : public Component {
public:
    /// The routine ends when this behaviour is destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, on its first active frame, before any other per-frame hook.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    /// A collider of this object and `other`, one of them a trigger, began or ceased to overlap.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class PhysicsWorld;
    friend class Scene;

    void Wake() final;
    void OnObjectDeactivated() final { StopAllRoutines(); }

    std::vector<RoutineHandle> _routines;
    bool _started = false;
};

}  // namespace vantoro
