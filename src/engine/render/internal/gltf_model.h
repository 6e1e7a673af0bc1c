#pragma once

#include "engine/io/asset.h"
#include "engine/render/internal/model.h"

/// The steps from a glTF file to a `Model`. Each throws at what it cannot use.
namespace vantoro {

class GltfFile;

Model ReadModel(const std::string& path, Bytes bytes);
MeshPtr ReadMesh(GltfFile& file, int index);
/// `rules` is "animator" of the root's extras.
AnimationSet ReadAnimations(GltfFile& file, const std::vector<Model::Node>& nodes, const nlohmann::json& rules);

}  // namespace vantoro
