/*
 * Builds a plate under the behaviour's node and keeps it at the node's projected place on screen.
 * Awake loads the plate and finds its parts, which the setters need. SetTentInfo runs all the
 * setters in one go; they can be called again and again, since the portrait and the texts are
 * compared with what is shown before they are replaced. LateUpdate moves the plate on its own,
 * whatever the setters do.
 */
#include "world/screens/tent_info_ui.h"

#include "engine/io/built_in.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/asset_load.h"
#include "framework/resources/asset_path_joint.h"
#include "framework/resources/table_data.h"

namespace vantoro {

void TentInfoUI::Configure(const Fields& /*fields*/) {}

void TentInfoUI::Awake() {
    auto& plate = builtin::Load<Template>(PLATE_TEMPLATE)->Instantiate(&Object());
    _plate = ui::Item(&plate);
    userHeadPortrait = _plate.Find<ui::Image>("userHeadPortrait");
    tentInfo = _plate.Find<ui::Text>("tentInfo");
    tentUserName = _plate.Find<ui::Text>("tentUserName");
    tentCountTextRoot = _plate.Find("tentCountTextRoot");
    tentCountText = _plate.Find<ui::Text>("tentCountText");
    orangeStarRT = _plate.Find("orangeStarRT");
}

void TentInfoUI::LateUpdate() {
    const auto* camera = Camera::Main();
    // Without a main camera the plate keeps its last place and alpha.
    if (!camera) return;
    const Vec3 point = camera->WorldToScreen(Object().Position());
    // Behind the camera a point projects onto the screen mirrored.
    _plate.SetAlpha(point.z > 0 ? 1.0f : 0.0f);
    _plate.SetScreenPosition({point.x, point.y});
}

void TentInfoUI::SetShowState(bool isShow) {
    if (Object().IsActive() != isShow) Object().SetActive(isShow);
}

void TentInfoUI::SetTentInfo(int modelID, const std::string& tentInfoText, const std::string& tentUserNameText,
                             int tentCharacterCount, bool isStar) {
    SetUserHeadPortrait(modelID);
    // Has to come before the star, which is placed by the width of the name written here.
    SetTentShowInfoText(tentInfoText, tentUserNameText);
    SetCharacterCountText(tentCharacterCount);
    SetOrangeStar(isStar);
}

void TentInfoUI::SetUserHeadPortrait(int modelID) {
    // The plate is refreshed on every step; the picture is looked for again only for another renter's model.
    if (std::exchange(_shownModelID, modelID) == modelID) return;
    const auto path = AssetPathJoint::GetCharacterTextureAssetPath(modelID, CharacterInfoAssetType::HeadPortrait);
    // The id is already remembered by now, so a model without a picture is logged once and not on
    // each refresh. The portrait shown before stays.
    if (!path) return VantoLog::error("加载头像失败！modelID: " + std::to_string(modelID));
    userHeadPortrait.SetTexture(AssetLoad::Instance().LoadAsset<Texture>(*path));
}

void TentInfoUI::SetTentShowInfoText(const std::string& tentInfoText, const std::string& tentUserNameText) {
    if (tentInfo.GetText() != tentInfoText) tentInfo.SetText(tentInfoText);
    if (tentUserName.GetText() != tentUserNameText) tentUserName.SetText(tentUserNameText);
}

void TentInfoUI::SetCharacterCountText(int tentCharacterCount) {
    tentCountTextRoot.SetActive(tentCharacterCount != 0);
    // Written at 0 too, when its root is hidden, so the text never lags behind the count.
    const std::string count = std::to_string(tentCharacterCount);
    if (tentCountText.GetText() != count) tentCountText.SetText(count);
}

void TentInfoUI::SetOrangeStar(bool isStar) {
    orangeStarRT.SetActive(isStar);
    // For a name 80 units wide the star goes to x = 80. A new name needs another call, as the star
    // does not follow the text by itself.
    if (isStar) orangeStarRT.SetAnchoredPosition({tentUserName.Size().x, 0});
}

}  // namespace vantoro
