/*
 * Shows one star's profile and keeps its header, follow state and feed in step with the server.
 * OnInit reads the panel's data, fills the header, registers for replies and row events, then asks
 * for the follow state and the first page of posts. Rows fire like and delete events, which this
 * panel turns into requests. Replies that alter the feed change _feelingList first and then tell
 * the scroll list. Scrolling to the top loads older pages, steered by _lastIndex,
 * _starFeelingListReqLock and _isEnd.
 */
#include "social/stars/celebrity_info_panel.h"

#include <fmt/format.h>

#include "engine/device/device.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/platform/device_helpers.h"
#include "framework/ui/item_ui_base.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "framework/ui/widgets/avatar_widget.h"
#include "framework/ui/widgets/recycling_scroll_list.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"
#include "session/screens/player_name_item.h"
#include "social/stars/celebrity_reserve_item.h"
#include "world/screens/online_place_item.h"

namespace vantoro {
namespace {

constexpr float ONE_LINE_HEADER = 266, TWO_LINE_HEADER = 335;
/// After the name widget, whose width takes in the star's mark, on the name's line.
constexpr float PLACE_GAP_AFTER_NAME = 24;
/// Below the name's line, from its middle.
const Vec2 PLACE_BELOW{0, -70};
const Vec2 PLACE_PIVOT{0, 0.5f};
constexpr float PERMISSION_DELAY_SECONDS = 1;

std::string FollowersText(int count) {
    return fmt::format("{} 人关注", count);
}

// A post needs an id, by which a delete finds it again, and some text to show.
bool IsShownPost(const msg::vtMes& post) {
    return !post.mesid().empty() && !post.mescontent().empty();
}

// Returns void so that a reply handler can report a refusal and leave in a single return
// statement.
void LogFailure(const char* label, const msg::CodeMsg& status) {
    Vantoro::Init().UIToast->ToastErrorCode(status);
    VantoLog::error(fmt::format("{}{}", label, status.code()));
}

}  // namespace

void CelebrityInfoPanel::OnInit() {
    _titleBg = Bind("titleBg");
    _attentionBtn = Bind<ui::Button>("attention");
    _hasAttentionBtn = Bind<ui::Button>("hasAttention");
    _playerNameItem = BindWidget<PlayerNameItem>("playerName");
    _onlinePlaceItem = BindWidget<OnlinePlaceItem>("place");
    _verticalRecyclingScrollList = BindWidget<RecyclingScrollList>("feed");
    _closeBtn = Bind<ui::Button>("close");
    _emptyContentObj = Bind("empty");
    _inputBar = Bind("inputBar");
    _inputField = Bind<ui::InputField>("input");
    _sendBtn = Bind<ui::Button>("send");
    _occupation = Bind<ui::Text>("occupation");
    _attentionNum = Bind<ui::Text>("attentionNum");
    _avatarWidget = BindWidget<AvatarWidget>("avatar");
    _celebrityReserveItem = BindWidget<CelebrityReserveItem>("reserve");

    _curStarDSV = Data<StarRecord>("curStarDSV");
    // A missing entry and a null one come to the same: no show, so the reserve card gets no Init
    // and ChangeLine hides it.
    _curShowDetail = TryData<std::shared_ptr<msg::showDetail>>("ShowDetail").value_or(nullptr);
    _isReserve = _curShowDetail != nullptr;
    if (_isReserve) _celebrityReserveItem->Init(_curShowDetail, TryData<int>("state").value_or(0), _curStarDSV->uid());

    const msg::StarDSV& star = *_curStarDSV;
    msg::label tag;
    tag.set_star(true);
    _playerNameItem->Init(star.base().nickname(), &tag);
    _onlinePlaceItem->RefPlace(star.location(), true);
    _occupation.SetText(star.fbio());
    _attentionNum.SetText(FollowersText(star.follownums()));
    _avatarWidget->Init();
    _avatarWidget->OnShow(std::to_string(star.base().model()), false);
    // Measures the name and the place, so both widgets must have their content by now.
    ChangeLine();

    auto& feed = *_verticalRecyclingScrollList;
    // The count is read from _feelingList whenever the list asks for it, so the vector has to be
    // changed before any refresh call on the feed.
    feed.DataSource = {{this, &CelebrityInfoPanel::RefreshItemAct},
                       [this] { return static_cast<int>(_feelingList.size()); }};
    feed.Scrolled().Add(this, &CelebrityInfoPanel::verticalRecyclingScrollSlider);

    auto& root = Vantoro::Init();
    auto& net = *root.Net;
    // The listeners are in place before the first requests go out at the end of OnInit. Replies to
    // follow and delete requests are absent here because SendAndListen pairs those with their own
    // request.
    AutoClear(net.Listen<msg::MsgCreateStarFeelingResp>(this, &CelebrityInfoPanel::StarFeelingResp), _eventGroup);
    AutoClear(net.Listen<msg::MsgGetStarFeelingListResp>(this, &CelebrityInfoPanel::StarFeelingListResp), _eventGroup);
    AutoClear(net.Listen<msg::MsgCheckFollowResp>(this, &CelebrityInfoPanel::CheckFollowResp), _eventGroup);
    AutoClear(net.Listen<msg::MsgLikeStarFeelingResp>(this, &CelebrityInfoPanel::LikeStarFeelingResp), _eventGroup);
    auto& events = *root.Event;
    AutoClear(events.Subscribe<StarFeelingDelReqEvent>(this, &CelebrityInfoPanel::StarFeelingDelReq), _eventGroup);
    AutoClear(events.Subscribe<LikeStarFeelingReqEvent>(this, &CelebrityInfoPanel::LikeStarFeelingReq), _eventGroup);

    AutoClear(_attentionBtn.Clicked(), _eventGroup).Add(this, &CelebrityInfoPanel::AttentionBtnOnClick);
    AutoClear(_hasAttentionBtn.Clicked(), _eventGroup).Add(this, &CelebrityInfoPanel::HasAttentionBtnOnClick);
    AutoClear(_sendBtn.Clicked(), _eventGroup).Add(this, &CelebrityInfoPanel::SendBtnOnClick);
    AutoClear(_closeBtn.Clicked(), _eventGroup).Add(this, [] { Vantoro::Init().UIRoot->Hide<CelebrityInfoPanel>(); });

    CheckFollowReq();
    StarFeelingListReq();
    _attentionBtn.SetInteractable(true);
    _hasAttentionBtn.SetInteractable(true);
}

void CelebrityInfoPanel::OnShow() {
    Vantoro::Init().Event->FireNow(ShowCelebrityEvent{.IsShow = false});
}

bool CelebrityInfoPanel::IsOwn() const {
    return AccountManager::Instance().Uid() == _curStarDSV->base().uid();
}

// The place follows the name on its line while both fit; otherwise it takes a line of its own below, in full.
void CelebrityInfoPanel::ChangeLine() {
    _celebrityReserveItem->Root().SetActive(_isReserve);
    const float nameWidth = _playerNameItem->Root().PreferredSize().x;
    const ui::Item place = _onlinePlaceItem->Root();
    const float placeWidth = place.IsActive() ? place.PreferredSize().x : 0;
    // A name of 200 and a place of 150 give 242 + 183 + 42 = 467, which stays on one line; 300 and
    // 200 give 617 and take two. A hidden place counts as 0 but its 33 remains, so a name alone
    // switches at 483.
    const bool isTwoLines = (nameWidth + 42) + (placeWidth + 33) + 42 >= TWO_LINE_WIDTH;
    _titleBg.SetHeight(isTwoLines ? TWO_LINE_HEADER : ONE_LINE_HEADER);
    Root().Set("twoLines", isTwoLines);
    if (isTwoLines) {
        _onlinePlaceItem->ChangePos(PLACE_BELOW, PLACE_PIVOT, true);
    } else {
        _onlinePlaceItem->ChangePos({nameWidth + PLACE_GAP_AFTER_NAME, 0}, PLACE_PIVOT, false);
    }
    // A star does not follow itself, whatever the header's shape.
    if (IsOwn()) {
        _attentionBtn.SetActive(false);
        _hasAttentionBtn.SetActive(false);
    }
    _inputBar.SetActive(IsOwn());
}

void CelebrityInfoPanel::CheckFollowReq() {
    msg::MsgCheckFollowReq request;
    request.set_starid(_curStarDSV->uid());
    Vantoro::Init().Net->Send(request);
}

void CelebrityInfoPanel::CheckFollowResp(const msg::MsgCheckFollowResp& reply) {
    if (reply.codemsg().code() != STATUS_OK) return LogFailure("CheckFollowResp:", reply.codemsg());
    // On the user's own profile ChangeLine has hidden both buttons, and this reply would bring one
    // of them back.
    if (!IsOwn()) ShowFollowButtons(reply.follow());
}

// Exactly one of the two buttons is visible after this call.
void CelebrityInfoPanel::ShowFollowButtons(bool isFollow) {
    _attentionBtn.SetActive(!isFollow);
    _hasAttentionBtn.SetActive(isFollow);
}

void CelebrityInfoPanel::AttentionBtnOnClick() {
    StarFollowReq(true);
}

void CelebrityInfoPanel::HasAttentionBtnOnClick() {
    Vantoro::Init().UIToast->ShowConfirmPanel({.title = "确定取消关注吗？",
                                               .action = {this, [this] { StarFollowReq(false); }},
                                               .isShowCancel = true,
                                               .isTips = false});
}

// The reply names no direction, so each is paired with its own request.
void CelebrityInfoPanel::StarFollowReq(bool isFollow) {
    // Leaves before the buttons are disabled, since only a reply enables them again.
    if (device::Reachability() == device::Network::None) return;
    // Both buttons stay off until the reply. A second tap in between would send another request,
    // and each accepted reply moves the follower count by one.
    _attentionBtn.SetInteractable(false);
    _hasAttentionBtn.SetInteractable(false);
    msg::MsgFollowStarReq request;
    request.set_starid(_curStarDSV->base().uid());
    request.set_follow(isFollow);
    Vantoro::Init().Net->SendAndListen<msg::MsgFollowStarResp>(
        request, this, [this, isFollow](const msg::MsgFollowStarResp& reply) { StarFollowResp(isFollow, reply); });
    VibratorHelper::vibrator();
}

// A refused change leaves the buttons usable, so the user can try again.
void CelebrityInfoPanel::StarFollowResp(bool isFollow, const msg::MsgFollowStarResp& reply) {
    _attentionBtn.SetInteractable(true);
    _hasAttentionBtn.SetInteractable(true);
    if (reply.codemsg().code() != STATUS_OK) return LogFailure("StarFollowResp:", reply.codemsg());
    ShowFollowButtons(isFollow);
    msg::StarDSV& star = *_curStarDSV;
    auto& toast = *Vantoro::Init().UIToast;
    if (isFollow) {
        // The count is moved locally, for example from 12 to 13, and the label below is then
        // written from the record.
        star.set_follownums(star.follownums() + 1);
        toast.Toast("Ta 上线会通知你哦");
        StartRoutine(GetPermission());
    } else {
        star.set_follownums(star.follownums() - 1);
        toast.Toast("已取消关注");
    }
    _attentionNum.SetText(FollowersText(star.follownums()));
}

Routine CelebrityInfoPanel::GetPermission() {
    // Runs only after an accepted follow, so the push permission check comes a second after the
    // toast that promises notifications.
    co_await Seconds(PERMISSION_DELAY_SECONDS);
    PermissionHelper::CheckAndRequestPush();
}

void CelebrityInfoPanel::StarFeelingListReq() {
    // Taken before sending and released by the reply. Without it, each scroll callback at the top
    // of the feed would ask for the same page again.
    _starFeelingListReqLock = true;
    msg::MsgGetStarFeelingListReq request;
    request.set_starid(_curStarDSV->base().uid());
    request.set_lastindex(_lastIndex);
    Vantoro::Init().Net->Send(request);
}

void CelebrityInfoPanel::StarFeelingListResp(const msg::MsgGetStarFeelingListResp& reply) {
    // Released before the status check, so that a refused older page can be asked for again by
    // scrolling, with the same _lastIndex.
    _starFeelingListReqLock = false;
    if (reply.codemsg().code() != STATUS_OK) return LogFailure("StarFeelingListResp:", reply.codemsg());
    auto& feed = *_verticalRecyclingScrollList;
    // _lastIndex moves only when scrolling asks for an older page, so the first bound marks the
    // reply that fills the feed from scratch.
    if (_lastIndex == FIRST_PAGE) {
        _feelingList.clear();
        for (const auto& post : reply.feelinglist()) _feelingList.push_back(std::make_shared<msg::vtMes>(post));
        feed.RefreshInfo();
        RefreshEmptyContent();
    } else if (reply.feelinglist_size() > 0) {
        // Walks the page backwards because each post goes to the front. With posts of times 40 and
        // 50 loaded and a page of 10, 20, 30, the inserts run 30, 20, 10 and the feed reads 10 to
        // 50.
        for (auto post = reply.feelinglist().rbegin(); post != reply.feelinglist().rend(); ++post) {
            AddFeeling(*post, true);
        }
        feed.RefreshCellsNoMove();
    } else {
        // An empty older page means that nothing precedes the loaded posts, and scrolling sends no
        // more requests.
        _isEnd = true;
    }
}

void CelebrityInfoPanel::verticalRecyclingScrollSlider(float /*position*/) {
    // The call to front() further down needs at least one post.
    if (_feelingList.empty()) return;
    auto& feed = *_verticalRecyclingScrollList;
    const bool isTopInView = feed.FirstShown() <= 0;
    if (isTopInView && _isEnd) feed.RefCommentLoading(true);
    if (!isTopInView) return feed.RefCommentLoading(false);
    if (_starFeelingListReqLock || _isEnd) return;
    // The oldest loaded post is at the front, and its creation time becomes the bound for the next
    // page.
    _lastIndex = _feelingList.front()->mescreat();
    StarFeelingListReq();
}

void CelebrityInfoPanel::RefreshItemAct(const ui::Item& row, int index) {
    auto* item = row.GetComponent<ItemUIBase>();
    if (!item) return VantoLog::error(fmt::format("itemUIBase == null   index:{}  {}", index, row.Object().Name()));
    if (index < 0 || index >= std::ssize(_feelingList)) return;
    // The order and exact types must match what the row unpacks in OnRefreshItem: int, StarPost,
    // std::string. std::any_cast converts nothing and throws on any other type.
    item->RefreshItem({index, _feelingList[index], std::to_string(_curStarDSV->base().model())});
}

// With isInser true the post goes to the front, as for older pages; with false it goes to the end,
// as for a post just written.
void CelebrityInfoPanel::AddFeeling(const msg::vtMes& post, bool isInser) {
    if (!IsShownPost(post)) return;
    auto shared = std::make_shared<msg::vtMes>(post);
    _feelingList.insert(isInser ? _feelingList.begin() : _feelingList.end(), std::move(shared));
}

void CelebrityInfoPanel::RefreshEmptyContent() {
    _emptyContentObj.SetActive(_feelingList.empty());
}

void CelebrityInfoPanel::SendBtnOnClick() {
    StarFeelingReq(_inputField.GetText());
    _inputField.SetText("");
}

void CelebrityInfoPanel::StarFeelingReq(const std::string& text) {
    msg::MsgCreateStarFeelingReq request;
    request.set_content(text);
    Vantoro::Init().Net->Send(request);
}

void CelebrityInfoPanel::StarFeelingResp(const msg::MsgCreateStarFeelingResp& reply) {
    if (reply.codemsg().code() != STATUS_OK) return LogFailure("StarFeelingResp:", reply.codemsg());
    Vantoro::Init().UIToast->Toast("发布成功");
    // Adds the post as the server returned it rather than the typed text, because a later delete
    // needs its id.
    AddFeeling(reply.singlemes(), false);
    _verticalRecyclingScrollList->AddInfoRefresh();
    RefreshEmptyContent();
}

// Each reply removes the post that its own request named, whatever other deletes are on their way.
void CelebrityInfoPanel::StarFeelingDelReq(const StarFeelingDelReqEvent& event) {
    if (!event.VtMes) return;
    msg::MsgDelStarFeelingReq request;
    request.mutable_req()->set_uid(event.VtMes->author().uid());
    request.set_mid(event.VtMes->mesid());
    Vantoro::Init().Net->SendAndListen<msg::MsgDelStarFeelingResp>(
        request, this, [this, mesId = event.VtMes->mesid()](const msg::MsgDelStarFeelingResp& reply) {
            StarFeelingDelResp(mesId, reply);
        });
}

void CelebrityInfoPanel::StarFeelingDelResp(const std::string& mesId, const msg::MsgDelStarFeelingResp& reply) {
    if (reply.codemsg().code() != STATUS_OK) return LogFailure("StarFeelingDelResp:", reply.codemsg());
    Vantoro::Init().UIToast->Toast("删除成功");
    // Searched by id when the reply arrives, since positions can shift meanwhile: if ten older
    // posts are loaded during the wait, the post at index 3 is then at 13.
    const auto found = std::ranges::find_if(_feelingList, [&](const StarPost& post) { return post->mesid() == mesId; });
    if (found != _feelingList.end()) {
        // The index is worked out before erase, which invalidates the iterator, and the scroll
        // list needs it to drop the right row.
        const int index = static_cast<int>(found - _feelingList.begin());
        _feelingList.erase(found);
        _verticalRecyclingScrollList->DelInfoRefresh(index);
    }
    RefreshEmptyContent();
}

void CelebrityInfoPanel::LikeStarFeelingReq(const LikeStarFeelingReqEvent& event) {
    Vantoro::Init().Net->Send(event.LikeStarFeelingReq);
}

void CelebrityInfoPanel::LikeStarFeelingResp(const msg::MsgLikeStarFeelingResp& reply) {
    // A refusal is only reported; the post keeps the like that the row has already applied.
    if (reply.codemsg().code() != STATUS_OK) LogFailure("LikeStarFeelingResp:", reply.codemsg());
}

void CelebrityInfoPanel::OnHide() {
    UIBase::OnHide();
    auto& feed = *_verticalRecyclingScrollList;
    // This handler was added without _eventGroup, unlike the button handlers, so it is removed by
    // hand.
    feed.Scrolled().Clear();
    feed.ClearCells();
    _playerNameItem->Hide();
    Vantoro::Init().Event->FireNow(ShowCelebrityEvent{.IsShow = true});
    _celebrityReserveItem->Hide();
}

}  // namespace vantoro
