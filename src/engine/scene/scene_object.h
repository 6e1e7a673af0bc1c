#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantoro {

/// A named node of the scene with a pose and components. The scene owns it; keep a `Ref<SceneObject>`. A plain
/// pointer or reference is good until the end of the frame. Main thread.
///
///     auto& lamp = SceneObject::Create("Lamp", &room);
///     lamp.SetLocalPosition({1, 0, 2});
///     lamp.AddComponent<Spinner>();
///     lamp.Destroy();
class SceneObject final : public Lifetime {
public:
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// The first active object of that name in the scene, depth first.
    static SceneObject* FindInScene(std::string_view name);
    /// The first component of that class on an active object.
    template <class T>
    static T* FindInScene() {
        for (auto* root : Roots()) {
            if (T* found = root->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    static std::vector<SceneObject*> Roots();

    /// Destroys it with its descendants at the end of the frame; their callbacks, routines and tweens end now.
    void Destroy();
    void DestroyAfter(float seconds);
    /// A scene change spares it and its descendants for as long as it has no parent.
    void KeepAcrossScenes() { _persistent = true; }

    /// Never zero, never used twice in a process.
    int InstanceId() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// From 0 to 31. Physics queries and cameras choose by masks of `1 << layer`.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    /// Becomes the last child and keeps its local pose.
    void SetParent(SceneObject* parent);
    void SetParentKeepingWorldPose(SceneObject* parent);
    void SetSiblingIndex(int index);
    /// Its children's order means nothing, as under a pool: one leaves in constant time, the last taking its place.
    void SetChildrenUnordered() { _childrenUnordered = true; }
    /// A copy, without those that are dying, so it is safe to change the hierarchy while walking it.
    std::vector<SceneObject*> Children() const;
    /// A child by name, or a descendant by a path such as "Body/Head".
    SceneObject* Find(std::string_view path) const;
    /// The first descendant of that name, depth first.
    SceneObject* FindDescendant(std::string_view name) const;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation = NO_ROTATION, Vec3 scale = Vec3(1));

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 Right() const { return Rotation() * RIGHT; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }
    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * glm::vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const { return glm::inverse(WorldMatrix()) * glm::vec4(world, 1); }

    /// The component wakes before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        auto& component = Attach(std::make_unique<T>(std::forward<Args>(args)...));
        component.Wake();
        return static_cast<T&>(component);
    }

    /// Lookups pass over a component that was destroyed on its own.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> all;
        for (const auto& component : _components) {
            if (T* found = As<T>(*component)) all.push_back(found);
        }
        return all;
    }

    /// On this object or below, depth first, passing over inactive objects.
    template <class T>
    T* GetComponentInChildren() const {
        if (!_active) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto* child : Children()) {
            if (T* found = child->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

private:
    friend class Assembly;
    friend class Scene;

    explicit SceneObject(std::string name);

    template <class T>
    T* As(Component& component) const {
        return component.IsDying() && !IsDying() ? nullptr : dynamic_cast<T*>(&component);
    }

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    void JoinSiblings();
    void LeaveSiblings();
    void MarkDying();
    void MarkMoved();
    void NotifyChanged();
    void RefreshActivity();

    int _id;
    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _persistent = false;
    bool _childrenUnordered = false;

    SceneObject* _parent = nullptr;
    /// Where it stood among its siblings when it last joined or moved.
    std::size_t _place = 0;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{0};
    Quat _localRotation = NO_ROTATION;
    Vec3 _localScale{1};
    mutable Mat4 _world{1};
    mutable bool _worldIsStale = true;
};

}  // namespace vantoro
