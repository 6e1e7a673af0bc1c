/*
 * Converts between world and screen points, and checks the settings that a template gives.
 * `WorldToScreen` and `ScreenToRay` are each other's inverse because both use the object's pose,
 * the current screen size and `Spread`.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/internal/renderer.h"
#include "engine/scene/fields.h"
#include "engine/ui/screen.h"

namespace vantoro {

Camera* Camera::Main() {
    return Engine::Use<Renderer>().MainCamera();
}

// The field of view is vertical and the width follows from the aspect: 60 degrees in a view of
// 1600 by 800 give about (1.155, 0.577).
Vec2 Camera::Spread(Vec2 viewSize) const {
    return Vec2(viewSize.x / viewSize.y, 1) * std::tan(glm::radians(fieldOfView) / 2);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    constexpr float LEAST_DEPTH = 1e-5f;  // keeps a point beside the camera finite
    const Vec2 size = screen::Size();
    // For a rotation of length one the conjugate is the inverse, so this is the point along the
    // camera's own axes.
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    const float depth = std::copysign(std::max(std::abs(seen.z), LEAST_DEPTH), seen.z);
    // The division gives -1 to 1 across the view, which becomes 0 to `size`: a point straight
    // ahead lands at half the size.
    return {(Vec2(seen) / (Spread(size) * depth) + 1.0f) * size / 2.0f, seen.z};
}

bool Camera::IsOnScreen(Vec3 screenPoint, float margin) {
    const Vec2 point(screenPoint), size = screen::Size();
    return screenPoint.z > 0 && glm::all(glm::greaterThanEqual(point, Vec2(-margin))) &&
           glm::all(glm::lessThanEqual(point, size + margin));
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec2 size = screen::Size();
    // Its depth is exactly 1 until it is normalized, so `ahead * nearPlane` ends on the near plane
    // even towards the corners.
    const Vec3 ahead = Object().Rotation() * Vec3((point / size * 2.0f - 1.0f) * Spread(size), 1);
    return {Object().Position() + ahead * nearPlane, glm::normalize(ahead)};
}

void Camera::Configure(const Fields& fields) {
    fieldOfView = fields["fieldOfView"].Or(fieldOfView);
    nearPlane = fields["nearPlane"].Or(nearPlane);
    farPlane = fields["farPlane"].Or(farPlane);
    if (fieldOfView <= 0 || fieldOfView >= 180 || nearPlane <= 0 || farPlane <= nearPlane) {
        throw std::invalid_argument("a camera that can see nothing");
    }
    background = fields["background"].Or(background);
    sunDirection = fields["sunDirection"].Or(sunDirection);
    sunColor = fields["sunColor"].Or(sunColor);
    ambientColor = fields["ambientColor"].Or(ambientColor);

    const auto layers = fields["layers"].List();
    // A list replaces the default mask instead of adding to it; without one the mask stays.
    if (!layers.empty()) layerMask = 0;
    for (const auto& field : layers) {
        const double layer = field.Or(0.0);
        if (layer < 0 || layer > 31) throw std::invalid_argument("no such layer");
        layerMask |= 1u << static_cast<int>(layer);
    }
}

void Camera::Awake() {
    Engine::Use<Renderer>().Add(*this);
}

}  // namespace vantoro
