#include "engine/io/asset.h"

#include <nlohmann/json.hpp>

#include "engine/audio/sound.h"
#include "engine/io/built_in.h"
#include "engine/render/internal/gltf_template.h"
#include "engine/scene/template.h"
#include "engine/ui/internal/picture.h"

namespace vantoro {
namespace {

/// A screen's template in a bundle, which can hold no QML: {"qml": "ui/panels/MoodPanel.qml"} names a built-in one.
AssetPtr DecodeScreen(const std::string& path, const Bytes& bytes) {
    const auto reference = nlohmann::json::parse(bytes, nullptr, false);
    if (!reference.is_object() || !reference.contains("qml") || !reference["qml"].is_string()) {
        throw AssetError(path, "is not {\"qml\": \"a built-in QML file\"}");
    }
    const auto qml = reference["qml"].get<std::string>();
    auto screen = qml.ends_with(".qml") ? builtin::Load<Template>(qml) : nullptr;
    if (!screen) throw AssetError(path, "names " + qml + ", which is not a built-in screen");
    return screen;
}

}  // namespace

AssetPtr DecodeAsset(const std::string& path, Bytes bytes) {
    if (path.ends_with(".png")) return ui::DecodeTexture(path, bytes);
    if (path.ends_with(".wav")) return std::make_shared<Sound>(path, bytes);
    if (path.ends_with(".glb") || path.ends_with(".gltf")) return DecodeGltf(path, std::move(bytes));
    if (path.ends_with(".ui.json")) return DecodeScreen(path, bytes);
    return std::make_shared<TextAsset>(path, std::move(bytes));
}

}  // namespace vantoro
