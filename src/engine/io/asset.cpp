#include "engine/io/asset.h"

namespace vantoro {

AssetPtr DecodeAsset(const std::string& path, Bytes bytes) {
    return std::make_shared<TextAsset>(path, std::move(bytes));
}

}  // namespace vantoro
