#include "framework/resources/bundle.h"

#include "framework/core/log/vanto_log.h"

namespace vantoro {

AssetPtr Bundle::LoadAsset(const std::string& path) {
    if (!_archive.Has(path)) return nullptr;
    auto& asset = _decoded[path];
    try {
        if (!asset) asset = DecodeAsset(path, _archive.Read(path));
    } catch (const AssetError& failure) {
        VantoLog::error(failure.what());
    }
    return asset;
}

}  // namespace vantoro
