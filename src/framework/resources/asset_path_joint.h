#pragma once

#include <optional>
#include <string>

#include "engine/ui/texture.h"

namespace vantoro {

enum class CharacterInfoAssetType {
    BodyPortrait = 0,
    HeadPortrait = 1,
    CharacterInfoBg = 2,
    SelectCharacterBg = 3,
    CharacterNameBg = 4,
    FriendInfoBg = 5,
};

/// Finds the pictures of the avatar models in the bundles.
class AssetPathJoint {
public:
    /// "avatars/<assetName>/<kind>.png"; nothing for a model that the table lacks.
    static std::optional<std::string> GetCharacterTextureAssetPath(int assetID, CharacterInfoAssetType kind);
    /// A model that the table lacks shows the default one's head.
    static TexturePtr LoadHeadPortrait(int assetID);
};

}  // namespace vantoro
