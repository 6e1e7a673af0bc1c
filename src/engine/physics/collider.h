#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantoro {

struct Shape;

/// Gives its object a volume, which follows the object's world pose, scale, layer and activity: a query sees every
/// change made before it. A collider whose pose or size is not finite, or beyond ten million units, counts as absent.
///
/// A trigger blocks nothing. In the first fixed step in which it overlaps a solid collider of another object, however
/// the two got there, the active and enabled behaviours of both objects get `OnTriggerEnter`. They get
/// `OnTriggerExit` in the first step in which the two are apart or one is disabled; when one is destroyed, those that
/// remain get it by the end of that frame, while it can still be read. Two triggers do not notice each other.
/// A handler may move, disable or destroy anything.
///
///     auto& mat = door.AddComponent<BoxCollider>(Vec3(2, 1, 1));
///     mat.SetTrigger(true);
///     // or in a template: {"type": "BoxCollider", "size": [2, 1, 1], "center": [0, 0.5, 0], "isTrigger": true}
class Collider : public Component {
public:
    /// In the object's own space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { Change(_center, center); }
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }

protected:
    void Configure(const Fields& fields) override;

    template <class T>
    void Change(T& property, T value) {
        if (std::exchange(property, value) != value) MarkStale();
    }

private:
    friend class ColliderIndex;

    /// The volume at the object's world scale and rotation, about the origin.
    virtual Shape MakeShape(Vec3 scale, Quat rotation) const = 0;

    void Awake() final;
    void OnEnable() final { MarkStale(); }
    void OnDisable() final;
    void OnDestroy() final;
    void OnObjectChanged() final { MarkStale(); }
    void OnMoved() final { MarkStale(); }
    void MarkStale();

    Vec3 _center{0};
    bool _isTrigger = false;

    // Its place in the `ColliderIndex`.
    std::uint64_t _serial = 0;
    int _list = -1;
    std::size_t _slot = 0;
    bool _stale = false;
};

/// Field: "size".
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1)) : _size(size) {}

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Change(_size, size); }

private:
    void Configure(const Fields& fields) override;
    Shape MakeShape(Vec3 scale, Quat rotation) const override;

    Vec3 _size;
};

/// Field: "radius". It stays round under an uneven scale, by taking the largest.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

private:
    void Configure(const Fields& fields) override;
    Shape MakeShape(Vec3 scale, Quat rotation) const override;

    float _radius;
};

/// A collider that is round about its own y axis. Fields: "radius", and "height" from end to end.
class ColumnCollider : public Collider {
public:
    explicit ColumnCollider(float radius = 0.5f, float height = 2) : _radius(radius), _height(height) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    float Height() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }

protected:
    void Configure(const Fields& fields) override;
    Vec3 HalfSize(Vec3 scale) const;

private:
    float _radius;
    float _height;
};

class CapsuleCollider : public ColumnCollider {
public:
    using ColumnCollider::ColumnCollider;

protected:
    Shape MakeShape(Vec3 scale, Quat rotation) const override;
};

class CylinderCollider final : public ColumnCollider {
public:
    using ColumnCollider::ColumnCollider;

private:
    Shape MakeShape(Vec3 scale, Quat rotation) const override;
};

}  // namespace vantoro
