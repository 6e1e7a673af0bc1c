/*
 * Fills the two markers of the square's map: the user's head picture, and a tent's picture with a
 * head count. A tent's controls are bound in Awake, which has to run before OnInit stores the uid
 * and writes the count and the picture.
 */
#include "world/screens/map_points.h"

#include "engine/core/text.h"
#include "framework/core/vantoro.h"
#include "framework/resources/asset_load.h"
#include "framework/resources/asset_path_joint.h"
#include "framework/resources/table_data.h"
#include "session/launch/game_space_info.h"

namespace vantoro {

void MapPlayerPoint::OnShow(const std::string& id) {
    modelId = id;
    // An id that does not parse as a number is treated as model 0.
    _avatar.SetTexture(AssetPathJoint::LoadHeadPortrait(text::ToNumber<int>(id).value_or(0)));
}

void MapPanelTentPoint::Awake() {
    tentCountRoot = Bind("tentCountRoot");
    tentImage = Bind<ui::Image>("tentImage");
    shouCountText = Bind<ui::Text>("shouCountText");
}

void MapPanelTentPoint::OnInit(int count, std::string uid) {
    tentUid = std::move(uid);
    SetTentCount(count);
    SetTentImage();
}

void MapPanelTentPoint::SetTentCount(int count) {
    tentNumNow = count;
    tentCountRoot.SetActive(count > 0);
    shouCountText.SetText(std::to_string(count));
}

void MapPanelTentPoint::SetTentImage() {
    const auto colmar = GameSpaceInfo::Instance().CurrentColmarID.value_or("");
    const auto* row =
        Vantoro::Init().TableData->GetJsonInfoByAB<table::SquareMapInfo>("MapInfo").GetMapInfoBySquareID(colmar);
    // Without a table row for the current colmar the picture already shown stays.
    if (row) tentImage.SetTexture(AssetLoad::Instance().LoadAsset<Texture>(row->TentTexturePath));
}

}  // namespace vantoro
