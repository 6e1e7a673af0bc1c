#pragma once

#include <memory>

#include <QQuick3DGeometry>
#include <QQuick3DInstancing>

#include "engine/render/mesh.h"

namespace vantoro {

/// All copies of one surface in one view, drawn in a single call. It holds the surface's GPU buffers.
class Batch {
public:
    /// What copies must have in common.
    struct Kind {
        const Mesh::Surface* surface;
        /// Its triangles wind the other way.
        bool mirrored;
        /// A solid surface made see-through.
        bool faded;
        auto operator<=>(const Kind&) const = default;
    };

    /// `model` is a fresh Batch.qml.
    Batch(const MeshPtr& mesh, const Kind& kind, std::unique_ptr<QQuick3DObject> model);

    bool IsMeshGone() const { return _mesh.expired(); }
    /// One copy for this frame, `depth` units ahead of the camera.
    void Add(const Mat4& world, Color tint, float depth);
    /// Ends the frame. The copies are uploaded only when they differ from the last frame's.
    void Submit();

private:
    struct Table final : QQuick3DInstancing {
        using QQuick3DInstancing::markDirty;
        QByteArray getInstanceBuffer(int* count) override;
        QByteArray entries;
        std::size_t uploads = 0;
    };

    std::weak_ptr<const Mesh> _mesh;
    bool _blended;
    QQuick3DGeometry _geometry;
    Table _table;
    std::unique_ptr<QQuick3DObject> _model;
    QByteArray _added;
    float _farthest = 0;
};

}  // namespace vantoro
