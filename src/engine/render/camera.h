#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"

namespace vantoro {

/// A perspective view along its object's forward axis, with the light that it sees the scene in. The main camera
/// fills the window. A template may set each public member under its name. Main thread.
///
///     const Vec3 label = Camera::Main()->WorldToScreen(avatar.Position() + 1.75f * UP);
///     const Ray tapped = Camera::Main()->ScreenToRay(touch.position);
class Camera final : public Component {
public:
    /// For models that are shown inside the UI.
    static constexpr int PREVIEW_LAYER = 8;

    /// The first active and enabled camera whose object has the tag "MainCamera", or null.
    static Camera* Main();

    /// A screen point in x and y (see `screen::Size`), and in z the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 world) const;
    /// Whether such a point lies ahead of the camera and no further than `margin` pixels outside the screen.
    static bool IsOnScreen(Vec3 screenPoint, float margin);
    /// From the near plane through a screen point; the direction has length one.
    Ray ScreenToRay(Vec2 point) const;
    /// Half the width and height of what it sees one unit ahead, in a view of that size.
    Vec2 Spread(Vec2 viewSize) const;

    /// From the bottom edge to the top, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 500;
    /// The layers that it draws. A template gives them as a list of numbers, "layers".
    std::uint32_t layerMask = ~(1u << PREVIEW_LAYER);
    Color background{0.75f, 0.89f, 1};

    /// The way that sunlight travels.
    Vec3 sunDirection{0.45f, -1, 0.55f};
    /// What a lit colour is multiplied by where it faces the sun, and where it faces away.
    Color sunColor{1, 1, 1};
    Color ambientColor{0.74f, 0.73f, 0.86f};

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
};

}  // namespace vantoro
