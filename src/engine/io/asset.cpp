#include "engine/io/asset.h"

#include "engine/audio/sound.h"
#include "engine/render/internal/gltf_template.h"
#include "engine/ui/internal/picture.h"

namespace vantoro {

AssetPtr DecodeAsset(const std::string& path, Bytes bytes) {
    if (path.ends_with(".png")) return ui::DecodeTexture(path, bytes);
    if (path.ends_with(".wav")) return std::make_shared<Sound>(path, bytes);
    if (path.ends_with(".glb") || path.ends_with(".gltf")) return DecodeGltf(path, std::move(bytes));
    return std::make_shared<TextAsset>(path, std::move(bytes));
}

}  // namespace vantoro
