#include "framework/resources/asset_path_joint.h"

#include <fmt/format.h>

#include "framework/core/vantoro.h"
#include "framework/resources/asset_load.h"
#include "framework/resources/table_data.h"

namespace vantoro {
namespace {

constexpr int FALLBACK_MODEL = 101;
constexpr const char* KIND_NAMES[] = {"BodyPortrait",      "HeadPortrait",    "CharacterInfoBg",
                                      "SelectCharacterBg", "CharacterNameBg", "FriendInfoBg"};

}  // namespace

std::optional<std::string> AssetPathJoint::GetCharacterTextureAssetPath(int assetID, CharacterInfoAssetType kind) {
    const auto* row = Vantoro::Init().TableData->CharacterModelConfigs().Get(assetID);
    if (!row) return std::nullopt;
    return fmt::format("avatars/{}/{}.png", row->assetName, KIND_NAMES[static_cast<int>(kind)]);
}

TexturePtr AssetPathJoint::LoadHeadPortrait(int assetID) {
    auto path = GetCharacterTextureAssetPath(assetID, CharacterInfoAssetType::HeadPortrait);
    if (!path) path = GetCharacterTextureAssetPath(FALLBACK_MODEL, CharacterInfoAssetType::HeadPortrait);
    return path ? AssetLoad::Instance().LoadAsset<Texture>(*path) : nullptr;
}

}  // namespace vantoro
