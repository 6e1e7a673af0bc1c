/*
 * Shows a panel of buttons above a world position, in one of two sets chosen by the kind of space
 * the user is in. Both sets are bound once and share their click handlers, so a change of set is a
 * matter of visibility alone. Opening first refreshes the do-not-disturb icon, and each click
 * handler closes the panel after its action. While the object lives, an event keeps that icon
 * current, whether the panel is open or not.
 */
#include "social/hud/player_head_feature_ui.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/screen.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/events/social_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "social/hud/game_panel.h"
#include "world/components/avatar_markers.h"
#include "world/components/place_com.h"

namespace vantoro {
namespace {

constexpr char MY_HOME_COLMAR[] = "201";
constexpr char MY_HOME_NAME[] = "我的小屋";

IEntity* PlayerEntity() {
    // Null while there is no world, so callers have to check the result.
    const auto* world = Vantoro::Init().EcsWorld.Get();
    return world ? world->GetPlayerEntity() : nullptr;
}

void SetShown(const ui::Item& item, bool shown) {
    if (item.IsActive() != shown) item.SetActive(shown);
}

}  // namespace

// A field that the template leaves out keeps the member's present value.
void PlayerHeadFeatureUI::Configure(const Fields& fields) {
    upliftDis = fields["upliftDis"].Or(upliftDis);
    openBannedSpr = fields["openBannedSpr"].Or(openBannedSpr);
    closeBannedSpr = fields["closeBannedSpr"].Or(closeBannedSpr);
}

void PlayerHeadFeatureUI::Awake() {
    butsPanel = Bind("butsPanel");
    userInHomeButtons = Bind("userInHomeButtons");
    userInGameButtons = Bind("userInGameButtons");
    // The two sets use the same item names, so each button is looked up inside its own set.
    const auto button = [](const ui::Item& set, const char* name) { return set.Find<ui::Button>(name); };
    userSettingButton_Home = button(userInHomeButtons, "userSettingButton");
    userMoodButton_Home = button(userInHomeButtons, "userMoodButton");
    userInfoButton_Home = button(userInHomeButtons, "userInfoButton");
    bannedHomeBtn = button(userInHomeButtons, "bannedBtn");
    userSettingButton_Game = button(userInGameButtons, "userSettingButton");
    userMoodButton_Game = button(userInGameButtons, "userMoodButton");
    userInfoButton_Game = button(userInGameButtons, "userInfoButton");
    userHomeButton_Game = button(userInGameButtons, "userHomeButton");
    bannedGameBtn = button(userInGameButtons, "bannedBtn");
    // Taken from the template's state, so that a panel that starts out visible can be closed by
    // OnClose, which does nothing while this is false.
    isOpen = Object().IsActive();
    AddButEvent();
    _playerBannedModeUIEvent =
        Vantoro::Init().Event->Subscribe<PlayerBannedModeUIEvent>(this, &PlayerHeadFeatureUI::OnBannedMode);
}

// Undoes Awake: the click handlers and the subscription both point to this object and must not
// outlive it.
void PlayerHeadFeatureUI::OnDestroy() {
    DesButEvent();
    std::exchange(_playerBannedModeUIEvent, {})();
}

void PlayerHeadFeatureUI::AddButEvent() {
    for (const auto& settings : {userSettingButton_Home, userSettingButton_Game}) {
        settings.OnClick(this, &PlayerHeadFeatureUI::UserSettingButtonOnClick);
    }
    for (const auto& mood : {userMoodButton_Home, userMoodButton_Game}) {
        mood.OnClick(this, &PlayerHeadFeatureUI::UserMoodButtonOnClick);
    }
    for (const auto& info : {userInfoButton_Home, userInfoButton_Game}) {
        info.OnClick(this, &PlayerHeadFeatureUI::UserInfoButtonOnClick);
    }
    userHomeButton_Game.OnClick(this, &PlayerHeadFeatureUI::UserHomeButtonOnClick);
    for (const auto& banned : {bannedHomeBtn, bannedGameBtn})
        banned.OnClick(this, &PlayerHeadFeatureUI::BannedBtnOnClick);
}

void PlayerHeadFeatureUI::DesButEvent() {
    for (const auto& button :
         {userSettingButton_Home, userMoodButton_Home, userInfoButton_Home, bannedHomeBtn, userSettingButton_Game,
          userMoodButton_Game, userInfoButton_Game, userHomeButton_Game, bannedGameBtn}) {
        // Skips handles that were never bound.
        if (button) button.Clicked().Clear();
    }
}

void PlayerHeadFeatureUI::SetFunctionButtonPanelState(bool open) {
    const auto& space = GameSpaceInfo::Instance();
    // The square, the coffee shop and the tent use the game set; any other space falls to the home
    // set.
    const bool inGame = space.IsSquareSence() || space.IsCoffeeShopSence() || space.IsTentSence();
    const auto& chosen = inGame ? userInGameButtons : userInHomeButtons;
    // The other set is hidden on closing too. If the space changed while the panel was open, the
    // set shown earlier is now the other one and would otherwise stay active.
    SetShown(inGame ? userInHomeButtons : userInGameButtons, false);
    SetShown(chosen, open);
    SetShown(Root(), open);
    isOpen = open;
}

void PlayerHeadFeatureUI::RefBtn() {
    const auto* player = PlayerEntity();
    // The mode is read from the presence of the component. Without a player it counts as off.
    ShowBanned(player && player->HasComponent<PlayerBannedPostCom>());
}

void PlayerHeadFeatureUI::ShowBanned(bool isBanned) {
    const auto& icon = isBanned ? openBannedSpr : closeBannedSpr;
    // Both sets get the icon, including the hidden one, so a change of set needs no update.
    for (const auto& banned : {bannedHomeBtn, bannedGameBtn}) banned.Set("icon", icon);
}

void PlayerHeadFeatureUI::OnOpen() {
    // Comes before the panel is shown, so that it does not appear with an outdated icon.
    RefBtn();
    SetFunctionButtonPanelState(true);
}

void PlayerHeadFeatureUI::OnClose() {
    // Makes a repeated close harmless, which lets every click handler call it without a check.
    if (isOpen) SetFunctionButtonPanelState(false);
}

void PlayerHeadFeatureUI::UpdateUIPos(Vec3 targetPos) {
    const auto* camera = Camera::Main();
    if (!camera) return;
    const Vec3 screen = camera->WorldToScreen(targetPos + UP * upliftDis);
    // The size is in design units and the position in pixels: 400 units at 1.5 pixels each reach
    // 300 pixels to either side.
    const float halfWidth = butsPanel.Size().x * screen::PixelsPerUnit() / 2;
    // Only x is moved away from the button column; y follows the avatar unchanged.
    butsPanel.SetScreenPosition({GamePanel::ClearOfButtons(screen.x, halfWidth), screen.y});
}

void PlayerHeadFeatureUI::UserSettingButtonOnClick() {
    Vantoro::Init().UIRoot->Show<class SettingPanel>();
    OnClose();
}

void PlayerHeadFeatureUI::UserMoodButtonOnClick() {
    Vantoro::Init().UIRoot->Show<class MoodMsgInputPanel>();
    OnClose();
}

void PlayerHeadFeatureUI::UserInfoButtonOnClick() {
    Vantoro::Init().UIRoot->Show<class MinePanel>();
    OnClose();
}

// False as well when there is no player or the player has no PlaceCom, so the way home is then
// open.
bool PlayerHeadFeatureUI::IsFootBallField() {
    const auto* player = PlayerEntity();
    const auto* place = player ? player->GetComponent<PlaceCom>() : nullptr;
    return place && place->CurPlayerPlace == PlayerPlace::FootBall;
}

void PlayerHeadFeatureUI::UserHomeButtonOnClick() {
    // From the pitch the trip is refused with a toast. The panel closes in either case.
    if (IsFootBallField()) {
        Vantoro::Init().UIToast->Toast("足球场内不能跳转小屋!");
    } else {
        // The user's own uid serves as the space id, which makes the target their own home and not
        // somebody else's.
        Vantoro::Init().Event->Fire(GoToSpaceCommand{.colmarID = MY_HOME_COLMAR,
                                                     .townId = GameSpaceInfo::HOME_TOWN,
                                                     .spaceId = AccountManager::Instance().Uid(),
                                                     .targetScenceName = MY_HOME_NAME,
                                                     .isNeedConfirm = true});
    }
    OnClose();
}

void PlayerHeadFeatureUI::BannedBtnOnClick() {
    // Only sends the request. The icon and the toast change later, when PlayerBannedModeUIEvent
    // reports the new mode.
    Vantoro::Init().Event->FireNow(LeaveMeAloneReqEvent{});
    OnClose();
}

void PlayerHeadFeatureUI::OnBannedMode(const PlayerBannedModeUIEvent& mode) {
    ShowBanned(mode.IsOpen);
    Vantoro::Init().UIToast->Toast(mode.IsOpen ? "不和其他人聊天" : "已关闭勿扰模式");
}

}  // namespace vantoro
