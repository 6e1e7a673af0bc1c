#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "framework/core/release_handle.h"

namespace vantoro {

struct PlayerBannedModeUIEvent;

/// The buttons that open over the user's own avatar when it is tapped: settings, mood, profile, going home and
/// do-not-disturb. A home has no home button, so there are two sets and the current town chooses one. The head UI
/// makes one, closed, and destroys it when it closes. Main thread.
///
/// Template: "butsPanel", which is placed over the avatar, holding "userInHomeButtons" and "userInGameButtons" with
/// their buttons. Fields: `upliftDis`, `openBannedSpr` and `closeBannedSpr` (icons of do-not-disturb on and off).
class PlayerHeadFeatureUI final : public ui::Widget {
public:
    void SetFunctionButtonPanelState(bool isOpen);
    /// Shows whether the own avatar is in do-not-disturb mode.
    void RefBtn();
    void OnOpen();
    void OnClose();
    void MaskButtonOnClick() { OnClose(); }
    /// Over a world position, without a seat offset. Called once as the buttons open: they do not follow.
    void UpdateUIPos(Vec3 targetPos);

    bool isOpen = false;

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    void AddButEvent();
    void DesButEvent();
    void UserSettingButtonOnClick();
    void UserMoodButtonOnClick();
    void UserInfoButtonOnClick();
    void UserHomeButtonOnClick();
    void BannedBtnOnClick();
    void OnBannedMode(const PlayerBannedModeUIEvent& mode);
    void ShowBanned(bool isBanned);
    /// The own avatar plays on the football pitch.
    static bool IsFootBallField();

    ui::Item butsPanel;
    ui::Item userInHomeButtons;
    ui::Item userInGameButtons;
    ui::Button userSettingButton_Home, userMoodButton_Home, userInfoButton_Home, bannedHomeBtn;
    ui::Button userSettingButton_Game, userMoodButton_Game, userInfoButton_Game, userHomeButton_Game, bannedGameBtn;
    /// World units above the avatar's origin.
    float upliftDis = 1.75f;
    std::string openBannedSpr = "moon";
    std::string closeBannedSpr = "moon_line";
    UnSubscribe _playerBannedModeUIEvent;
};

}  // namespace vantoro
