/*
 * Shows what the cameras see: one main view, and previews that fill an item. Without a display no
 * view is made, and Draw just clears out references to what is gone.
 */
#include "engine/render/internal/renderer.h"

#include "engine/render/internal/view.h"
#include "engine/ui/internal/display.h"

namespace vantoro {

Renderer::Renderer() {
    if (Engine::Options().headless) return;
    _mainView = std::make_unique<View>(Engine::Use<Display>().World(), View::Background::Camera);
}

// Defined here, where `View` is complete, as the header only declares it.
Renderer::~Renderer() = default;

Camera* Renderer::MainCamera() const {
    for (const auto& camera : _cameras) {
        if (camera && camera->IsActiveAndEnabled() && camera->Object().Tag() == "MainCamera") return camera.Get();
    }
    return nullptr;
}

void Renderer::Attach(Camera& camera, QQuickItem& item) {
    if (!_mainView) return;
    std::erase_if(_previews, [&](const Preview& preview) { return preview.view->Host() == &item; });
    _previews.push_back({&camera, std::make_unique<View>(item, View::Background::Transparent)});
}

void Renderer::Draw() {
    const auto isGone = [](const auto& ref) { return !ref; };
    // Has to come before Show, which dereferences the entries without a check.
    std::erase_if(_cameras, isGone);
    std::erase_if(_meshRenderers, isGone);
    std::erase_if(_particleSystems, isGone);
    std::erase_if(_previews, [](const Preview& preview) { return !preview.camera || !preview.view->Host(); });

    if (_mainView) _mainView->Show(MainCamera(), _meshRenderers, _particleSystems);
    for (const auto& [camera, view] : _previews) view->Show(camera.Get(), _meshRenderers, _particleSystems);
}

}  // namespace vantoro
