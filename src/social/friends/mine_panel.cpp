/*
 * Shows the user's own card and, below it, the places where friends are, on a sheet that rises
 * according to how much there is to show. Friend events lead to Refresh, which rewrites the count,
 * rebuilds the place cards and moves the sheet. A tap on a place runs through
 * SpaceButOnClickCallBack, a server check and a bundle check for places other than homes, then a
 * confirmation, and ends in Travel. During that chain isSwitchScene and confirmPanelID keep out
 * further taps, so each way out has to release what it has set.
 */
#include "social/friends/mine_panel.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/text.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/asset_load.h"
#include "framework/resources/asset_path_joint.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "framework/ui/ui_tools.h"
#include "ops/hotupdate/hot_patch_manager.h"
#include "session/account/account_manager.h"
#include "session/account/friend_manager.h"
#include "session/launch/game_space_info.h"
#include "session/net/net.h"

namespace vantoro {

class ChoicePlayerModelPanel;
class FriendListPanel;
class MotifyAccountPanel;

namespace {

// Heights at which the sheet rests, higher as there is more to show. OnShow uses this one until
// the first Refresh lets PopupPanel choose among the next three.
constexpr float OPENING_Y = -630;
constexpr float NO_FRIENDS_Y = -550;
constexpr float NONE_ONLINE_Y = -430;
constexpr float SOMEONE_ONLINE_Y = 0;
constexpr float CLOSED_Y = -1536;

}  // namespace

void MineInfoCard::Init() {
    _desc = Bind<ui::Button>("bio");
    _thirdText = Bind<ui::Text>("resident");
    _myModelBtn = Bind<ui::Button>("model");
    _playerNameItem = BindWidget<PlayerNameItem>("playerName");
    _nameBtn = Bind<ui::Button>("nameBtn");
    _nameBtn.OnClick(this, [] { Vantoro::Init().UIRoot->Show<MotifyAccountPanel>({{"MotifyType", "MotifyName"}}); });
    _desc.OnClick(this, [] { Vantoro::Init().UIRoot->Show<MotifyAccountPanel>({{"MotifyType", "MotifyDesc"}}); });
    _myModelBtn.OnClick(this, &MineInfoCard::SwitchModel);
    // Taken in Init and released in Hide together with the click handlers, so the card needs Init
    // again before it can react after a Hide.
    _unSubscribe = Vantoro::Init().Event->Subscribe<AccountUpdateEvent>(this, &MineInfoCard::BindAccountInfo);
    _playerNameItem->Init();
}

void MineInfoCard::OnShow() {
    // Shows what the account already holds, without waiting for the fetch below.
    BindAccountInfo();
    Vantoro::Init().FriendManager->FetchMyFriendData();
}

void MineInfoCard::BindData(const ui::Item& line, const ui::Text& label, const std::string& text) {
    line.SetActive(!text.empty());
    if (!text.empty()) label.SetText(text);
}

// Runs on showing and again on each account update, so an edited name, bio or model appears
// without reopening the sheet.
void MineInfoCard::BindAccountInfo() {
    const auto& profile = Vantoro::Init().Account->AccountInfo;
    BindData(_playerNameItem->Root(), Bind<ui::Text>("playerName/name"), profile.nickname());
    _playerNameItem->RefName(profile.nickname());
    // The prompt stands in for an empty bio, so BindData never hides this line; it is also the
    // button for writing one.
    BindData(_desc, _desc.Find<ui::Text>("text"), profile.bio().empty() ? "添加个性签名吧~" : profile.bio());
    // The label is its own line here, so number 0 gives an empty text and hides it.
    BindData(_thirdText, _thirdText, profile.idcard() != 0 ? fmt::format("第 {} 号居民", profile.idcard()) : "");
    BindModel();
}

void MineInfoCard::BindModel() {
    const int model = Vantoro::Init().Account->AccountInfo.model();
    const auto path = AssetPathJoint::GetCharacterTextureAssetPath(model, CharacterInfoAssetType::BodyPortrait);
    // The texture is assigned even when no path is found, which clears the portrait of the model
    // worn before.
    _myModelBtn.Find<ui::Image>("portrait")
        .SetTexture(path ? AssetLoad::Instance().LoadAsset<Texture>(*path) : nullptr);
    const auto* row = Vantoro::Init().TableData->CharacterModelConfigs().Get(model);
    if (const auto color = row ? text::ToColor(row->themeColor) : std::nullopt) Bind("background").Set("color", *color);
}

void MineInfoCard::SwitchModel() {
    // Away from the user's own home the tap ends in a toast and the model picker stays closed.
    if (!GameSpaceInfo::Instance().IsMyHomeSence()) return Vantoro::Init().UIToast->Toast("回小屋才能换装哦");
    Vantoro::Init().UIRoot->Show<ChoicePlayerModelPanel>({{"SwitchPlayerModel", true}});
}

void MineInfoCard::GotoMyHome() {
    Vantoro::Init().Event->Fire(GoToSpaceCommand{.colmarID = "01",
                                                 .townId = "01",
                                                 .spaceId = Vantoro::Init().Account->Uid(),
                                                 .targetScenceName = "我的小屋",
                                                 .isNeedConfirm = true});
}

void MineInfoCard::Hide() {
    // The braces copy the three buttons, so this relies on a ui::Button being a handle to the
    // control: clearing through the copy must empty the handlers of the real one.
    for (const auto& button : {_nameBtn, _desc, _myModelBtn}) button.Clicked().Clear();
    _myModelBtn.Find<ui::Image>("portrait").SetTexture(nullptr);
    std::exchange(_unSubscribe, {})();
    _playerNameItem->Hide();
}

void MinePanel::OnInit() {
    Bind<ui::Button>("outside").OnClick(this, &MinePanel::ClosePanel);
    _mineInfoCard = BindWidget<MineInfoCard>("infoCard");
    _layout = Bind("sheet");
    _onlineText = Bind<ui::Text>("counts");
    _onlineBtn = Bind<ui::Button>("friendsBtn");
    _scrollView = Bind("places");
    _friendsCard = Bind("friendsSection");
    _layout.SetAnchoredPosition({0, CLOSED_Y});
    _mineInfoCard->Init();
    isSwitchScene = false;
}

void MinePanel::OnShow() {
    auto& root = Vantoro::Init();
    _mineInfoCard->OnShow();
    // Added on each showing and cleared in OnHide, so the handlers do not pile up.
    _onlineBtn.OnClick(this, [] { Vantoro::Init().UIRoot->Show<FriendListPanel>({{"IsShowAllFriend", true}}); });
    // Subscribed before the fetch below, so an update fired straight away would still reach
    // Refresh.
    UnSubscribe = root.Event->Subscribe<FriendDataUpdateEvent>(this, &MinePanel::Refresh);
    root.FriendManager->FetchMyFriendData();
    _updateFriendCountUI = root.Event->Subscribe<EventRefFriendUI>(this, [this] {
        _onlineText.SetText(std::to_string(Vantoro::Init().FriendManager->FriendsCount));
        Refresh();
    });
    TweenHelper::BottomPopup(_layout, OPENING_Y, false);
}

void MinePanel::Refresh() {
    ShowFriendsCount();
    ShowFriendData();
    PopupPanel();
}

// No friends gives a fixed text, 12 friends with none online give "12", and 3 of 12 online give
// "3/12".
void MinePanel::ShowFriendsCount() {
    const auto& friends = *Vantoro::Init().FriendManager;
    if (friends.FriendsCount == 0) return _onlineText.SetText("暂无好友");
    if (friends.OnlineFriendsCount == 0) return _onlineText.SetText(std::to_string(friends.FriendsCount));
    _onlineText.SetText(fmt::format("{}/{}", friends.OnlineFriendsCount, friends.FriendsCount));
}

void MinePanel::ShowFriendData() {
    // The cards are built anew on each refresh; without this the earlier ones would stay beside
    // them.
    ClearItem();
    for (const auto& [title, place] : Vantoro::Init().FriendManager->LocationMap) {
        auto* object = TemplateLoad::Instance().Load(Root().FindTemplate("placeCard"), &_scrollView.Object());
        auto* card = object->GetComponent<SenceOnlineCardSmall>();
        // OnInit has to precede SetData so that the card is set up before it is filled.
        card->OnInit();
        card->SetData(title, place, {this, &MinePanel::SpaceButOnClickCallBack});
        _senceOnlineCard.emplace_back(card);
    }
}

void MinePanel::PopupPanel() {
    const auto& friends = *Vantoro::Init().FriendManager;
    float target = SOMEONE_ONLINE_Y;
    if (friends.FriendsCount == 0) {
        VantoLog::Debug("没有好友！");
        target = NO_FRIENDS_Y;
    } else if (friends.OnlineFriendsCount == 0) {
        VantoLog::Debug("没有在线好友！");
        target = NONE_ONLINE_Y;
    } else {
        VantoLog::Debug("有在线好友！");
    }
    // The section is hidden only without any friends. With 5 friends and none online it stays, and
    // the sheet rests at -430.
    _friendsCard.SetActive(friends.FriendsCount != 0);
    TweenHelper::BottomPopup(_layout, target, false);
}

void MinePanel::ClosePanel() {
    // Close waits for the slide to complete; called at once, it would take the sheet away before
    // it has moved down.
    TweenHelper::BottomPopup(_layout, CLOSED_Y, false).OnComplete(this, &MinePanel::Close);
}

void MinePanel::OnHide() {
    UIBase::OnHide();
    _mineInfoCard->Hide();
    VantoLog::Debug("ClearUI");
    std::exchange(UnSubscribe, {})();
    std::exchange(_updateFriendCountUI, {})();
    _onlineBtn.Clicked().Clear();
    ClearItem();
}

void MinePanel::ClearItem() {
    // The member is emptied before the cards are destroyed, so it never holds a destroyed one, and
    // the loop keeps the old list alive until it ends.
    for (const auto& card : std::exchange(_senceOnlineCard, {})) {
        // A card may already be gone, in which case its reference tests false.
        if (!card) continue;
        card->Hide();
        card->Object().Destroy();
    }
}

void MinePanel::SpaceButOnClickCallBack(const SenceOnlineCardSmall::SpaceButOnClickData& data) {
    VantoLog::error(std::string("isSwitchScene: ") + (isSwitchScene ? "True" : "False"));
    // The flag covers the time from the tap to the answer, the panel ID the time a dialog is open.
    if (isSwitchScene || !confirmPanelID.empty()) return;
    isSwitchScene = true;
    // Copied because the server's answer, the bundle check and the dialog all come after this
    // call, when the argument may no longer exist.
    spaceButOnClickData = data;
    auto& root = Vantoro::Init();
    // A home skips both the server's permission and the bundle check and goes straight to the
    // dialog.
    if (GameSpaceInfo::IsHomeSence(data.sceneID)) {
        confirmPanelID = root.UIToast->ShowConfirmPanel({.title = "去" + data.sceneName,
                                                         .action = {this, [this] { Travel(true); }},
                                                         .cancel = {this,
                                                                    [this] {
                                                                        confirmPanelID.clear();
                                                                        isSwitchScene = false;
                                                                    }},
                                                         .isTips = false});
        return;
    }
    msg::MsgWantEnterReq request;
    request.mutable_req()->set_uid(root.Account->Uid());
    // The parts run from the widest to the narrowest: colmarID 01, sceneID 05 and spaceId 42 give
    // "01-05-42".
    request.set_forward(fmt::format("{}-{}-{}", data.colmarID, data.sceneID, data.spaceId));
    root.Net->SendAndListen<msg::MsgWantEnterResp>(request, this, [this](const msg::MsgWantEnterResp& reply) {
        if (reply.codemsg().code() != STATUS_OK) {
            // A refusal ends the attempt, so the cards must react to taps again.
            isSwitchScene = false;
            return Vantoro::Init().UIToast->ToastErrorCode(reply.codemsg());
        }
        // A place that the tables do not know has no bundle of its own to check.
        if (!spaceButOnClickData.sceneStyleInfo) return CheckDynamicABVersionCallBack(false);
        Vantoro::Init().hotPatchManager->CheckDynamicABVersion(spaceButOnClickData.sceneStyleInfo->ABName,
                                                               {this, &MinePanel::CheckDynamicABVersionCallBack});
    });
}

// Reached from the bundle check, or directly with false when the place has no style entry. True
// can thus come only from the check, which needed sceneStyleInfo, so the pointer is set in the
// download branch.
void MinePanel::CheckDynamicABVersionCallBack(bool needsDownload) {
    auto& root = Vantoro::Init();
    if (needsDownload) {
        // The trip is given up here: after the download the user taps the place again.
        isSwitchScene = false;
        // The toast outlives the sheet.
        root.hotPatchManager->StartDownLoadDynamicAB(
            spaceButOnClickData.sceneStyleInfo->ABName,
            {&root, [](bool ok) { Vantoro::Init().UIToast->Toast(ok ? "资源下载成功！" : "资源下载失败！"); }});
        return;
    }
    // Keeps the dialog's ID until the user answers; both answers must clear it, or every later tap
    // on a place would be ignored.
    confirmPanelID = root.UIToast->ShowConfirmPanel({.title = "去" + spaceButOnClickData.sceneName,
                                                     .action = {this, [this] { Travel(false); }},
                                                     .cancel = {this,
                                                                [this] {
                                                                    confirmPanelID.clear();
                                                                    isSwitchScene = false;
                                                                }},
                                                     .isTips = false});
}

void MinePanel::Travel(bool queued) {
    const auto& data = spaceButOnClickData;
    // The card's sceneID travels as the command's townId.
    const GoToSpaceCommand command{
        .colmarID = data.colmarID, .townId = data.sceneID, .spaceId = data.spaceId, .targetScenceName = data.sceneName};
    auto& events = *Vantoro::Init().Event;
    // A trip home goes through Fire, any other through FireNow; the dialogs in the two branches
    // above pass the choice.
    queued ? events.Fire(command) : events.FireNow(command);
    console::Log(fmt::format("切换场景：{} - {} - {} - {}", data.colmarID, data.sceneID, data.spaceId, data.sceneName));
    confirmPanelID.clear();
    // Also after a trip home, which the change of space may yet refuse.
    isSwitchScene = false;
}

}  // namespace vantoro
