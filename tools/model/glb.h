#pragma once

#include "model/clips.h"

namespace vantoro::model {

/// Binary glTF. Nodes with equal meshes share one.
std::string WriteGlb(const Tree& tree, const std::vector<Clip>& clips);

}  // namespace vantoro::model
