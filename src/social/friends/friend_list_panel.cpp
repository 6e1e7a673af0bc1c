/*
 * Shows the user's friends on a sheet, either as a recycled list of all of them or as plain rows
 * for one place, and slides that sheet aside for a friend's detail. Both kinds of row end in
 * ShowFriendDetail, which hands the friend to the detail panel; the sheet moves when the answer
 * about the friend's home arrives. IsFriendDetailShowing allows one detail at a time, and
 * Back2List resets it. The shared FriendManager holds the friends, the counts, the paging state
 * and the selected index.
 */
#include "social/friends/friend_list_panel.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/events/social_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/asset_load.h"
#include "framework/resources/asset_path_joint.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "framework/ui/ui_tools.h"
#include "framework/ui/widgets/avatar_widget.h"
#include "framework/ui/widgets/recycling_scroll_list.h"
#include "session/account/account_manager.h"
#include "session/account/friend_manager.h"
#include "session/net/net.h"

namespace vantoro {
namespace {

constexpr float DETAIL_SLIDE_SECONDS = 0.2f;
// The time PopBack leaves the sheet to slide down before it closes the screen.
constexpr float SHEET_SECONDS = 0.4f;
constexpr float HIDDEN_Y = -1586;
// The scroll position from which more friends are asked for: 0.69 does nothing, 0.7 sends the
// request.
constexpr float PAGE_AT = 0.7f;
/// Where a row's place label sits after the name: the name line is higher while a signature is shown under it.
constexpr Vec2 PLACE_WITH_BIO{18, 32.8f};
constexpr Vec2 PLACE_WITHOUT_BIO{18, 2.8f};
/// The gap between the name and the place on a friend's card, wider after a star's name to clear the star.
constexpr float PLACE_GAP = 18;
constexpr float PLACE_GAP_AFTER_STAR = 72;
/// The place's centre under the top of the card's name line.
constexpr float PLACE_Y = -36;

FriendManager& Friends() {
    return *Vantoro::Init().FriendManager;
}

}  // namespace

void FriendOnlineCardItem::OnInit() {
    _desc = Bind<ui::Text>("bio");
    _avatar = BindWidget<AvatarWidget>("avatar");
    _firendOnlineBtn = Root().As<ui::Button>();
    _playerNameItem = BindWidget<PlayerNameItem>("playerName");
    _onlinePlaceItem = BindWidget<OnlinePlaceItem>("place");
    _avatar->Init();
    _avatar->SetWhiteBg(true);
    _avatar->SetHighLight(false);
}

void FriendOnlineCardItem::OnRefreshItem(const std::vector<std::any>& items) {
    if (items.size() <= 2) return;
    // The casts need the exact types that RefreshItemAct packs, in the same order: std::any_cast
    // throws on any other type, even on another integer type for the index.
    Index = std::any_cast<int>(items[0]);
    SetData(std::any_cast<const msg::friendPlayer&>(items[1]), std::any_cast<const OnClick&>(items[2]));
}

void FriendOnlineCardItem::SetData(const msg::friendPlayer& player, OnClick onClick) {
    Player = player;
    _playerNameItem->Init(player.base().nickname(), &player.tag());
    const std::string& bio = player.base().bio();
    _desc.SetText(text::Length(bio) >= BIO_UNITS ? text::Cut(bio, BIO_UNITS) + "..." : bio);
    _onlinePlaceItem->RefPlace(player.location(), false);
    if (onClick) {
        // A recycled row is given a new friend again and again, so the old handler goes first;
        // otherwise one tap would run the handlers of earlier friends too. Without an onClick the
        // handler in place is kept.
        _firendOnlineBtn.Clicked().Clear();
        _firendOnlineBtn.Clicked().Add(this, [this, onClick = std::move(onClick)] {
            // Stored before the detail opens, because OnFriendRemoved later refreshes the list
            // from this index.
            Friends().SelectIndex = Index;
            onClick(Player, Root());
        });
    }
    _desc.SetActive(!bio.empty());
    _onlinePlaceItem->Root().SetAnchoredPosition(bio.empty() ? PLACE_WITHOUT_BIO : PLACE_WITH_BIO);
    _avatar->OnShow(std::to_string(player.base().model()), true);
}

void FriendOnlineCardItem::OnHide() {
    _firendOnlineBtn.Clicked().Clear();
    _avatar->OnDestroys();
    _playerNameItem->Hide();
}

void FriendInfoCard::BindData(const ui::Item& line, const std::string& desc) {
    // An empty text hides the line and leaves its old words in it, so they must be set again
    // before the line is shown, as happens here.
    line.SetActive(!desc.empty());
    if (!desc.empty()) line.As<ui::Text>().SetText(desc);
}

void FriendInfoCard::Awake() {
    _playerNameItem = BindWidget<PlayerNameItem>("playerName");
    _onlinePlaceItem = BindWidget<OnlinePlaceItem>("place");
    _guideRect = Bind("guideLine");
    _layoutRect = Bind("nameLine");
}

// ChangeLine has to come last: it measures the name and the place label, which the steps before it
// fill in, and reads the star from _curPlayer.
void FriendInfoCard::SetData(const msg::friendPlayer& player) {
    _curPlayer = player;
    _playerNameItem->Init(player.base().nickname(), &player.tag());
    BindData(Bind("bio"), player.base().bio());
    BindData(Bind("resident"),
             player.base().idcard() != 0 ? fmt::format("第 {} 号居民", player.base().idcard()) : std::string());
    // A resident number of 0 counts as none and hides the line.
    BindModel(player);
    BindTag(player);
    ChangeLine();
}

void FriendInfoCard::Hide() {
    _playerNameItem->Hide();
}

void FriendInfoCard::BindModel(const msg::friendPlayer& player) {
    const int model = player.base().model();
    const auto path = AssetPathJoint::GetCharacterTextureAssetPath(model, CharacterInfoAssetType::BodyPortrait);
    // Without a path the texture is set to null, so the portrait of the friend shown before does
    // not stay on the card.
    Bind<ui::Image>("portrait").SetTexture(path ? AssetLoad::Instance().LoadAsset<Texture>(*path) : nullptr);
    const auto* row = Vantoro::Init().TableData->CharacterModelConfigs().Get(model);
    // A model missing from the table, or a theme colour that cannot be parsed, leaves the
    // background as it was.
    if (const auto color = row ? text::ToColor(row->themeColor) : std::nullopt) Bind("background").Set("color", *color);
}

void FriendInfoCard::BindTag(const msg::friendPlayer& player) {
    _onlinePlaceItem->RefPlace(player.location(), true);
}

// Measures first, then picks a parent for the place label. A name of 320 and a place of 180 reach
// 500, so the label moves to the guide line; 300 and 150 stay on one line, with the label at x
// 318, or 372 after a star.
void FriendInfoCard::ChangeLine() {
    const ui::Item label = _onlinePlaceItem->Root();
    // The name alone: the icons after it are cleared by the gap.
    const float nameWidth = UITools::GetContentSizeFitterPreferredSize(_playerNameItem->Root().Find("name")).x;
    const float placeWidth = UITools::GetContentSizeFitterPreferredSize(label).x;
    // The label hangs from the top left corner of the line that holds it.
    label.SetAnchors({0, 1}, {0, 1});
    // The pivot is at the middle of the label's left edge, so y refers to its centre in both
    // branches below.
    label.SetPivot({0, 0.5f});
    // A hidden label would still hold a line of its own open.
    if (label.IsActive() && nameWidth + placeWidth >= LINE_WRAP_WIDTH) {
        label.SetParent(_guideRect);
        _onlinePlaceItem->LineWrap(true);
        // Half the height down puts the label's top edge on the parent's top: a label 40 high sits
        // at y -20.
        label.SetAnchoredPosition({0, -label.Size().y / 2});
        return;
    }
    label.SetParent(_layoutRect);
    const float gap = _curPlayer.tag().star() ? PLACE_GAP_AFTER_STAR : PLACE_GAP;
    label.SetAnchoredPosition({nameWidth + gap, PLACE_Y});
}

void FriendDetailPanel::OnInit() {
    _myHomeCard = BindWidget<SenceOnlineCardBig>("homeCard");
    _uiFriendScriptFriendInfoCard = BindWidget<FriendInfoCard>("infoCard");
    _moreBtn = Bind<ui::Button>("more");
    _myHomeCard->OnInit();
    _moreBtn.OnClick(this, [this] {
        Vantoro::Init().UIToast->ShowConfirmPanel(
            {.title = "解除好友关系吗", .action = {this, &FriendDetailPanel::EndFriendship}, .isTips = false});
    });
}

// Fills the card at once from the data passed in, then asks for the people in the friend's home.
// The friend and showAct are captured by value, since the references passed in may be gone when
// the answer comes.
void FriendDetailPanel::OnShow(const msg::friendPlayer& friendplayer, const ui::Item& itemObj, Action showAct) {
    _friendPlayer = friendplayer;
    _curItemObj = itemObj;
    _uiFriendScriptFriendInfoCard->SetData(friendplayer);
    // Opening A gives 1, leaving it 2, opening B 3; A's late answer still carries 1 and is dropped
    // instead of filling B's card.
    const int opening = ++_opening;
    GetHomePlayers(friendplayer.base().uid(),
                   [this, opening, friendplayer, showAct](const msg::MsgGetHouseResp& reply) {
                       // An answer about a detail that has been left, or opened for someone else since.
                       if (opening != _opening) return;
                       _myHomeCard->SetData(friendplayer, {reply.playerlist().begin(), reply.playerlist().end()});
                       showAct();
                   });
}

void FriendDetailPanel::GetHomePlayers(const std::string& uid,
                                       std::function<void(const msg::MsgGetHouseResp&)> handler) {
    auto& root = Vantoro::Init();
    msg::MsgGetHouseReq request;
    request.mutable_req()->set_uid(root.Account->Uid());
    // The three parts match those MineInfoCard::GotoMyHome sends for a home, so uid 42 gives
    // "01-01-42".
    request.set_targetid("01-01-" + uid);
    root.Net->SendAndListen<msg::MsgGetHouseResp>(request, this, std::move(handler));
}

void FriendDetailPanel::EndFriendship() {
    // The row goes at once; the list follows the server's answer.
    if (_curItemObj) _curItemObj.SetActive(false);
    Vantoro::Init().Event->Fire(DeleteFriendCommand{.uid = _friendPlayer.base().uid()});
}

void FriendDetailPanel::OnHide() {
    // Makes any pending answer stale, so it cannot slide the sheet away after the user has gone
    // back.
    ++_opening;
    _myHomeCard->Hide();
}

// Undoes the click binding of OnInit and also drops a pending answer. FriendListPanel calls it
// when the whole screen hides, while OnHide serves the return to the list.
void FriendDetailPanel::OnDestroys() {
    ++_opening;
    _moreBtn.Clicked().Clear();
    _uiFriendScriptFriendInfoCard->Hide();
}

void FriendListPanel::OnInit() {
    _closeBtn = Bind<ui::Button>("close");
    _textLayout = Bind("counts");
    _onlineFriendDesc = Bind<ui::Text>("placeLine");
    _panel = Bind("sheet");
    _popbackBtn = Bind<ui::Button>("back");
    _totalFriendCount = Bind<ui::Text>("totalCount");
    _emptyList = Bind("empty");
    _onlineFriendCount = Bind<ui::Text>("onlineCount");
    _friendDetailPanel = BindWidget<FriendDetailPanel>("detail");
    _verticalRecyclingScrollList = BindWidget<RecyclingScrollList>("list");
    verticalScrollRect = Bind("placeList");
    _content = Bind("placeRows");
    // Parks the sheet out of sight before OnShow slides it up to 0.
    _panel.SetAnchoredPosition({0, HIDDEN_Y});

    _closeBtn.OnClick(this, &FriendListPanel::CloseBtnOnClick);
    _friendDetailPanel->OnInit();
    _unSubscribe = Vantoro::Init().Event->Subscribe<SomeOneChangeFriendStatusEvent>(
        this, [this](const SomeOneChangeFriendStatusEvent& change) {
            // Back2List does nothing while no detail is open, so a status change during plain
            // browsing leaves the sheet alone.
            if (change.status != 1) Back2List();
        });
    _popbackBtn.OnClick(this, &FriendListPanel::Back2List);
    // The list asks for its rows through these two callbacks. Both read FriendPlayers, so the
    // count and the row indices agree as long as the list is refreshed after that collection
    // changes.
    _verticalRecyclingScrollList->DataSource = {{this, &FriendListPanel::RefreshItemAct},
                                                [this] { return GetItemCount(); }};
    _verticalRecyclingScrollList->Scrolled().Add(this, &FriendListPanel::verticalRecyclingScrollSlider);
    _verticalRecyclingScrollList->RefCommentLoading(false);
}

void FriendListPanel::ShowCounts() {
    _totalFriendCount.SetText(fmt::format("我的好友 {}", Friends().FriendsCount));
    _emptyList.SetActive(Friends().FriendsCount == 0);
    _onlineFriendCount.SetText(fmt::format("{} 人在线", Friends().OnlineFriendsCount));
}

// The counts and the recycled list go together, as do the place line and its rows; exactly one
// pair is switched on.
void FriendListPanel::ShowAllFriendsView(bool all) {
    _textLayout.SetActive(all);
    _verticalRecyclingScrollList->Root().SetActive(all);
    _onlineFriendDesc.SetActive(!all);
    verticalScrollRect.SetActive(!all);
}

void FriendListPanel::OnShow() {
    const bool all = Data<bool>("IsShowAllFriend");
    ShowAllFriendsView(all);
    if (all) {
        ShowCounts();
    } else {
        _friendPath = Data<std::string>("Location");
        const auto players = Data<std::shared_ptr<std::vector<msg::friendPlayer>>>("Players");
        // A null Players pointer counts as no friends: the line shows 0 and no rows are made.
        const int count = players ? static_cast<int>(players->size()) : 0;
        _onlineFriendDesc.SetText(fmt::format("{} 位好友在{}", count, _friendPath));
        // Rows of an earlier showing are removed first, or the new ones would be added beneath
        // them.
        for (const auto& child : _content.Children()) child.Object().Destroy();
        for (const auto& player : players ? *players : std::vector<msg::friendPlayer>{}) {
            auto* object = TemplateLoad::Instance().Load(Root().FindTemplate("row"), &_content.Object());
            auto* row = object->GetComponent<FriendOnlineCardItem>();
            // Comes before SetData, which uses the name, avatar and place widgets that
            // FriendOnlineCardItem binds in OnInit.
            row->Init();
            row->SetData(player, [this](const msg::friendPlayer& friendPlayer, const ui::Item& item) {
                ShowFriendDetail(friendPlayer, item);
            });
        }
    }
    if (!Friends().FriendPlayers().empty()) _verticalRecyclingScrollList->RefreshInfo();
    TweenHelper::BottomPopup(_panel, 0, false);
    _updateFriendCountUI = Vantoro::Init().Event->Subscribe<EventRefFriendUI>(this, &FriendListPanel::OnFriendRemoved);
}

int FriendListPanel::GetItemCount() const {
    return static_cast<int>(Friends().FriendPlayers().size());
}

void FriendListPanel::RefreshItemAct(const ui::Item& cell, int index) {
    auto* row = cell.GetComponent<FriendOnlineCardItem>();
    // A cell without the row component is logged and left as it is; the rest of the list carries
    // on.
    if (!row) {
        return VantoLog::error(
            fmt::format("ref friendlist itemUIBase == null   index:{}  {}", index, cell.Object().Name()));
    }
    const FriendOnlineCardItem::OnClick onClick = [this](const msg::friendPlayer& player, const ui::Item& item) {
        ShowFriendDetail(player, item);
    };
    // The friend is copied into the std::any, so the row does not depend on the place the friend
    // has in the manager's collection.
    row->RefreshItem({index, Friends().FriendPlayers().at(index), onClick});
}

void FriendListPanel::verticalRecyclingScrollSlider(float position) {
    auto& friends = Friends();
    // The lock keeps further scroll events from sending a second request while one is marked as
    // running, and IsEnd stops the paging.
    if (friends.FriendPlayers().empty() || position < PAGE_AT || friends.GetPlayersReqReqLock || friends.IsEnd) return;
    friends.GetPlayersReq();
}

void FriendListPanel::OnFriendRemoved() {
    ShowCounts();
    // If the sheet was showing one place, this turns it into the list of all friends.
    ShowAllFriendsView(true);
    // The friend that the other side removed need not be the one selected here; past the end the list would be blank.
    _verticalRecyclingScrollList->DelInfoRefresh(std::min(Friends().SelectIndex, GetItemCount()));
}

void FriendListPanel::ShowFriendDetail(const msg::friendPlayer& player, const ui::Item& row) {
    if (IsFriendDetailShowing) return;
    // Set before the answer arrives, so a second tap on the same or another row is ignored while
    // the first is still loading.
    IsFriendDetailShowing = true;
    _friendDetailPanel->OnShow(
        player, row,
        {this, [this] { _panel.MoveTo({-_panel.Size().x, _panel.AnchoredPosition().y}, DETAIL_SLIDE_SECONDS); }});
}

void FriendListPanel::Back2List() {
    if (!IsFriendDetailShowing) return;
    _panel.MoveTo({0, _panel.AnchoredPosition().y}, DETAIL_SLIDE_SECONDS);
    // Needed even if the sheet has not moved yet, because the answer may still be under way.
    _friendDetailPanel->OnHide();
    IsFriendDetailShowing = false;
}

void FriendListPanel::CloseBtnOnClick() {
    // The close button is a step back from a detail, and closes the sheet from the list.
    IsFriendDetailShowing ? Back2List() : PopBack();
}

void FriendListPanel::PopBack() {
    TweenHelper::BottomPopup(_panel, HIDDEN_Y, false);
    // The panel is passed as a parameter and not captured: a coroutine's frame copies its
    // parameters, whereas captures live in the lambda object, which is gone after this statement
    // while the routine still waits.
    StartRoutine([](FriendListPanel* self) -> Routine {
        co_await Seconds(SHEET_SECONDS);
        self->Close();
    }(this));
}

void FriendListPanel::OnHide() {
    UIBase::OnHide();
    _friendDetailPanel->OnDestroys();
    _popbackBtn.Clicked().Clear();
    _closeBtn.Clicked().Clear();
    // Puts the sheet back to x 0 and clears the flag; with the flag left set, ShowFriendDetail
    // would ignore every tap.
    Back2List();
    // The exchange empties the member before the handle is called, so a subscription is not
    // released twice.
    std::exchange(_unSubscribe, {})();
    std::exchange(_updateFriendCountUI, {})();
    _verticalRecyclingScrollList->ClearAllItem();
}

}  // namespace vantoro
