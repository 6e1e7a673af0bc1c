/*
 * Gathers the copies of one surface during a frame and hands them to Qt Quick 3D as an instance
 * table. The constructor sets up the geometry and the model once; after that, each frame is a run
 * of `Add` calls closed by one `Submit`. `_added` holds the frame in progress and the table the
 * entries last handed over, which lets `Submit` compare the two.
 */
#include "engine/render/internal/batch.h"

#include <algorithm>
#include <cstddef>

namespace vantoro {
namespace {

using Entry = QQuick3DInstancing::InstanceTableEntry;

template <class T>
QByteArray BytesOf(const std::vector<T>& values) {
    // This constructor copies the bytes, so the result does not depend on the vector's life.
    return {reinterpret_cast<const char*>(values.data()), static_cast<qsizetype>(values.size() * sizeof(T))};
}

void FillGeometry(QQuick3DGeometry& geometry, const Mesh::Surface& surface) {
    using Attribute = QQuick3DGeometry::Attribute;
    geometry.setVertexData(BytesOf(surface.vertices));
    geometry.setIndexData(BytesOf(surface.indices));
    geometry.setStride(sizeof(Mesh::Vertex));
    geometry.addAttribute(Attribute::PositionSemantic, offsetof(Mesh::Vertex, position), Attribute::F32Type);
    geometry.addAttribute(Attribute::NormalSemantic, offsetof(Mesh::Vertex, normal), Attribute::F32Type);
    geometry.addAttribute(Attribute::ColorSemantic, offsetof(Mesh::Vertex, color), Attribute::F32Type);
    geometry.addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
}

}  // namespace

Batch::Batch(const MeshPtr& mesh, const Kind& kind, std::unique_ptr<QQuick3DObject> model)
    : _mesh(mesh), _blended(kind.surface->blended), _model(std::move(model)) {
    FillGeometry(_geometry, *kind.surface);
    _model->setProperty("lit", kind.surface->lit);
    _model->setProperty("blended", kind.surface->blended);
    _model->setProperty("doubleSided", kind.surface->doubleSided);
    _model->setProperty("mirrored", kind.mirrored);
    _model->setProperty("faded", kind.faded);
    // The model gets bare pointers to two members. It is declared after them and so destroyed
    // before them; keep that order.
    _model->setProperty("geometry", QVariant::fromValue(&_geometry));
    _model->setProperty("instancing", QVariant::fromValue<QQuick3DInstancing*>(&_table));
}

void Batch::Add(const Mat4& world, Color tint, float depth) {
    // glm indexes by column first, so this collects one row across the four columns, with the
    // translation last.
    const auto row = [&](int i) { return QVector4D(world[0][i], world[1][i], world[2][i], world[3][i]); };
    // Qt's space is ours with z turned round.
    const Entry entry{row(0), row(1), -row(2), {tint.r, tint.g, tint.b, tint.a}, {}};
    _added.append(reinterpret_cast<const char*>(&entry), sizeof entry);
    _farthest = std::max(_farthest, depth);
}

void Batch::Submit() {
    // Qt 6.4 knows a table by its address and its number of uploads. Had one died after a single upload, a new one
    // at the same address would be drawn with the dead one's entries.
    if (_added != _table.entries || _table.uploads < 2) {
        // The swap hands the new entries over without a copy, and the old ones are emptied out of
        // `_added` below.
        _table.entries.swap(_added);
        _table.markDirty();
        _model->setProperty("visible", !_table.entries.isEmpty());
    }
    // Set even when the entries are unchanged, since the camera may have moved while the copies
    // stood still.
    if (_blended) _model->setProperty("distance", _farthest);
    _added.resize(0);
    _farthest = 0;
}

QByteArray Batch::Table::getInstanceBuffer(int* count) {
    // Counted here because `markDirty` only asks for an upload, and this call delivers it.
    ++uploads;
    if (count) *count = static_cast<int>(entries.size() / sizeof(Entry));
    return entries;
}

}  // namespace vantoro
