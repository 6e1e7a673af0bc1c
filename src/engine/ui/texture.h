#pragma once

#include <memory>

#include "engine/io/asset.h"

namespace vantoro {

/// A picture for the UI, from a PNG or SVG file.
///
///     _portrait.SetTexture(builtin::Load<Texture>("ui/icons/star.svg"));
class Texture : public Asset {};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace vantoro
