#pragma once

#include <string>

#include "engine/scene/template.h"

namespace vantoro {

/// Reads a .glb or a self-contained .gltf. The bytes need not be trusted; damage throws an `AssetError`.
TemplatePtr DecodeGltf(const std::string& path, Bytes bytes);

}  // namespace vantoro
