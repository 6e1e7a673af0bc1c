/*
 * Draws what a camera sees into a Qt Quick 3D item behind the host's children. Show sizes the
 * item, passes the camera's settings on, then sorts the visible surfaces into batches, which are
 * submitted at the end. The size has to come first, since culling works with the item's width and
 * height. Batches last from one call to the next and go when their mesh does.
 */
#include "engine/render/internal/view.h"

#include <QQuaternion>
#include <algorithm>

#include <QVector3D>

#include "engine/ui/internal/display.h"

namespace vantoro {
namespace {

/// Qt's space is ours with z turned round.
QVector3D ToQt3D(Vec3 vector) {
    return {vector.x, vector.y, -vector.z};
}

QQuaternion ToQt3D(Quat rotation) {
    // Turning z round reverses turns about x and y and leaves those about z alone, hence the two
    // signs.
    return {rotation.w, -rotation.x, -rotation.y, rotation.z};
}

/// Not a `QColor`, which Qt would make linear on its way to the shader.
QVector3D ToQt3D(Color color) {
    return {color.r, color.g, color.b};
}

/// What a camera sees, to leave out the rest.
class Frustum {
public:
    Frustum(const Camera& camera, Vec2 viewSize)
        : _eye(camera.Object().Position()),
          _toCamera(glm::mat3_cast(glm::conjugate(camera.Object().Rotation()))),
          _spread(camera.Spread(viewSize)),
          _slant(glm::sqrt(_spread * _spread + 1.0f)) {}

    /// How far ahead the mesh's centre is; nothing when all of the mesh is out of sight.
    std::optional<float> DepthOf(const Mesh& mesh, const Mat4& world) const {
        // Errs on the large side: the longest axis alone would be too short for a sheared object.
        const float stretch = glm::length(Vec3(glm::length(world[0]), glm::length(world[1]), glm::length(world[2])));
        const Vec3 centre = _toCamera * (Vec3(world * glm::vec4(mesh.centre, 1)) - _eye);
        // `_spread` is half the view's width and height at one unit ahead, and `_slant` pushes the
        // slanted side planes out by the ball's radius. With spread 1, radius 1 and no scaling, a
        // mesh 10 ahead may be 10 + 1.41 * 1.73 = 12.4 off the axis.
        const Vec2 reach = _spread * centre.z + _slant * mesh.radius * stretch;
        // Behind the camera `centre.z` is negative and so is the reach, unless the ball is large
        // enough to come up to the view. Near and far planes are not tested.
        if (std::abs(centre.x) <= reach.x && std::abs(centre.y) <= reach.y) return centre.z;
        return std::nullopt;
    }

private:
    Vec3 _eye;
    glm::mat3 _toCamera;
    Vec2 _spread;
    Vec2 _slant;
};

template <class T>
std::unique_ptr<T> Create(QQmlComponent& component, const QVariantMap& properties) {
    // Qt 6.4 crashes when a component that failed to load is asked for an object with initial properties.
    if (!component.isReady()) throw std::runtime_error(component.errorString().toStdString());
    std::unique_ptr<T> made(qobject_cast<T*>(component.createWithInitialProperties(properties)));
    if (!made) throw std::runtime_error(component.errorString().toStdString());
    return made;
}

}  // namespace

View::View(QQuickItem& host, Background background)
    : _host(&host), _batchComponent(&Engine::Use<Display>().Qml(), QUrl("qrc:/render/Batch.qml")) {
    QQmlComponent component(&Engine::Use<Display>().Qml(), QUrl("qrc:/render/View.qml"));
    _item = Create<QQuickItem>(component, {{"transparent", background == Background::Transparent}});
    _item->setParentItem(&host);
    // New children are stacked on top, so the view goes behind the host's first child to leave
    // them visible.
    if (auto* first = host.childItems().first(); first != _item.get()) _item->stackBefore(first);
}

void View::Show(const Camera* camera, const std::vector<Ref<MeshRenderer>>& renderers,
                const std::vector<Ref<ParticleSystem>>& particleSystems) {
    // A kind holds the address of a surface, which a new mesh may get after the old one is freed,
    // so dead batches must go before BatchFor searches.
    std::erase_if(_batches, [](const auto& entry) { return entry.second.IsMeshGone(); });
    _item->setVisible(camera && camera->IsActiveAndEnabled() && !_host->size().isEmpty());
    // Also false while an item above the host is hidden.
    if (!_item->isVisible()) return;
    FillHost();
    LookThrough(*camera);
    Collect(*camera, renderers);
    Collect(*camera, particleSystems);
    for (auto& [kind, batch] : _batches) batch.Submit();
}

void View::FillHost() {
    // The view is drawn at its own size, so that is the host's size in pixels and not in design units.
    auto& canvas = Engine::Use<Display>().Canvas();
    const qreal pixelsPerUnit = canvas.isAncestorOf(_host) ? canvas.scale() : 1;
    // At a canvas scale of 1.5, a host of 400 by 300 gets a view of 600 by 450, scaled by 1/1.5 to
    // fit.
    _item->setSize((_host->size() * pixelsPerUnit).expandedTo({1, 1}));
    _item->setScale(1 / pixelsPerUnit);
}

void View::LookThrough(const Camera& camera) {
    _item->setProperty("eye", ToQt3D(camera.Object().Position()));
    _item->setProperty("heading", ToQt3D(camera.Object().Rotation()));
    _item->setProperty("fieldOfView", camera.fieldOfView);
    _item->setProperty("nearPlane", camera.nearPlane);
    _item->setProperty("farPlane", camera.farPlane);
    _item->setProperty("background", ToQt3D(camera.background));
    _item->setProperty("toSun", ToQt3D(-Normalized(camera.sunDirection)));
    _item->setProperty("sunColor", ToQt3D(camera.sunColor));
    _item->setProperty("ambientColor", ToQt3D(camera.ambientColor));
}

void View::Collect(const Camera& camera, const std::vector<Ref<MeshRenderer>>& renderers) {
    const Frustum frustum(camera, Vec2(_item->width(), _item->height()));
    for (const auto& ref : renderers) {
        MeshRenderer& renderer = *ref;
        Color tint = renderer.tint;
        tint.a *= renderer.opacity;
        if (!renderer.IsActiveAndEnabled() || !renderer.mesh || tint.a <= 0) continue;
        if (!(camera.layerMask & 1u << renderer.Object().Layer())) continue;

        const Mat4& world = renderer.Object().WorldMatrix();
        // The full mesh's ball decides, whichever level is then shown.
        const auto depth = frustum.DepthOf(*renderer.mesh, world);
        if (!depth) continue;
        const MeshPtr* shown = &renderer.mesh;
        if (renderer.levels) {
            renderer.levelShown = MeshRenderer::ChooseLevel(*renderer.levels, *depth, renderer.levelShown);
            // Level 0 is the mesh itself, so level 2 is entry 1 of the list; a null entry shows
            // nothing.
            if (renderer.levelShown > 0) shown = &(*renderer.levels)[renderer.levelShown - 1].mesh;
            if (!*shown) continue;
        }
        // A negative determinant reverses the winding of the triangles, so mirrored copies need a
        // batch of their own.
        const bool mirrored = glm::determinant(glm::mat3(world)) < 0;
        for (const auto& surface : (*shown)->surfaces) {
            // A tint below full alpha puts an opaque surface into a separate batch, apart from its
            // copies at full alpha.
            BatchFor(*shown, {&surface, mirrored, tint.a < 1 && !surface.blended}).Add(world, tint, *depth);
        }
    }
}

void View::Collect(const Camera& camera, const std::vector<Ref<ParticleSystem>>& particleSystems) {
    const Frustum frustum(camera, Vec2(_item->width(), _item->height()));
    for (const auto& ref : particleSystems) {
        const ParticleSystem& system = *ref;
        if (!system.IsActiveAndEnabled() || !system.mesh) continue;
        if (!(camera.layerMask & 1u << system.Object().Layer())) continue;
        for (const auto& particle : system.Particles()) {
            const Mat4 world = system.WorldMatrixOf(particle);
            const auto depth = frustum.DepthOf(*system.mesh, world);
            const float alpha = system.AlphaOf(particle);
            if (!depth || alpha <= 0) continue;
            for (const auto& surface : system.mesh->surfaces) {
                BatchFor(system.mesh, {&surface, false, alpha < 1 && !surface.blended})
                    .Add(world, {1, 1, 1, alpha}, *depth);
            }
        }
    }
}

Batch& View::BatchFor(const MeshPtr& mesh, const Batch::Kind& kind) {
    // Looked up first because a QML object is made for a new batch. References into a `std::map`
    // stay valid as it grows.
    if (const auto found = _batches.find(kind); found != _batches.end()) return found->second;
    auto model = Create<QQuick3DObject>(_batchComponent, {{"view", QVariant::fromValue(_item.get())}});
    return _batches.try_emplace(kind, mesh, kind, std::move(model)).first->second;
}

}  // namespace vantoro
