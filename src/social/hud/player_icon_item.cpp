/*
 * Draws one football player from a shared team record, which Init and RefUI replace and which the
 * click and talking handlers read when they run.
 */
#include "social/hud/player_icon_item.h"

#include "engine/core/text.h"
#include "framework/resources/asset_path_joint.h"
#include "world/components/foot_ball_field_com.h"

namespace vantoro {

void PlayerIconItem::Awake() {
    _icon = Bind<ui::Image>("icon");
    _name = Bind<ui::Text>("name");
    _voiceBg = Bind("voiceBg");
    _iconBtn = Bind<ui::Button>("iconBtn");
}

void PlayerIconItem::Init(std::shared_ptr<vantoro::FootBallFileldTeamInfo> info, ClickAction click) {
    FootBallFileldTeamInfo = std::move(info);
    _icon.SetTexture(AssetPathJoint::LoadHeadPortrait(FootBallFileldTeamInfo->BasePlayer.model()));
    // Reads the record at the moment of the click, so after RefUI it passes on the uid of the new
    // player.
    _iconBtn.OnClick(this, [this, click] {
        if (FootBallFileldTeamInfo) click(FootBallFileldTeamInfo->BasePlayer.uid());
    });
    _voiceBg.SetActive(false);
    ShowName();
}

void PlayerIconItem::Hide() {
    // Clicks do nothing from here until Init sets the handler again; RefUI does not.
    _iconBtn.Clicked().Clear();
    _voiceBg.SetActive(false);
}

void PlayerIconItem::RefUI(std::shared_ptr<vantoro::FootBallFileldTeamInfo> info) {
    FootBallFileldTeamInfo = std::move(info);
    ShowName();
}

void PlayerIconItem::ShowName() {
    // Needs a record, as it is not tested for null here.
    const auto& nickname = FootBallFileldTeamInfo->BasePlayer.nickname();
    // With a limit of 3, "abc" stays whole and "abcd" becomes "abc...".
    _name.SetText(text::Length(nickname) > NAME_UNITS ? text::Cut(nickname, NAME_UNITS) + "..." : nickname);
    _nameColor = *text::ToColor(FootBallFileldTeamInfo->IsRed ? _redTeamColor : _blueTeamColor);
    _name.Set("color", _nameColor);
}

void PlayerIconItem::FootBallTalking(const std::string& uid, bool isTalking) const {
    if (FootBallFileldTeamInfo && FootBallFileldTeamInfo->BasePlayer.uid() == uid) _voiceBg.SetActive(isTalking);
}

}  // namespace vantoro
