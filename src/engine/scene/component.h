#pragma once

#include <cstdint>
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
    /// It has become active and enabled.
    virtual void OnLive() {}
    void Refresh();
    void Retire();

    SceneObject* _object = nullptr;
    bool _awake = false;
    bool _enabled = true;
    bool _live = false;
};

/// A component with per-frame hooks, which run while it is active and enabled, in the order of waking. An exception
/// that leaves a hook is logged and the frame goes on. A hook that a class does not override is called once and then no
/// more, so that a crowd of behaviours without hooks costs a frame nothing; an override must not call the one here.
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
    virtual void FixedUpdate() { _hookless = true; }
    virtual void Update() { _hookless = true; }
    virtual void LateUpdate() { _hookless = true; }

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
    void OnLive() final;

    std::vector<RoutineHandle> _routines;
    /// Its place in the order of waking.
    std::uint64_t _order = 0;
    bool _started = false;
    /// The hook called last was one of those here, which do nothing.
    bool _hookless = false;
};

}  // namespace vantoro
