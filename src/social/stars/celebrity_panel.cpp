/*
 * Loads the stars from the server, lists them and opens a star's profile on demand. OnInit sends
 * the star request; its reply fills _allCelebrityInfo and triggers a request for the reservations
 * of those uids, whose reply fills _reservedMap and draws the rows again. RefreshItemAct draws a
 * row by its index from both. A ShowCelebrityInfoEvent names the star to open: its show details
 * are requested, and their reply opens the profile with the shared star record. Reservation
 * changes made later come back by event into the map, so a row drawn again gets the current state.
 */
#include "social/stars/celebrity_panel.h"

#include <fmt/format.h>

#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/item_ui_base.h"
#include "framework/ui/panels/tab_control_panel.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "framework/ui/widgets/recycling_scroll_list.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"

namespace vantoro {
namespace {

constexpr char WHAT_STAR_TEXT[] = "小星星是朔汀星球里喜欢在咖啡馆做分享的居民，他们有特殊标识和单独动态。";

}  // namespace

void CelebrityPanel::OnInit() {
    _verticalRecyclingScroll = BindWidget<RecyclingScrollList>("list");
    _closeBtn = Bind<ui::Button>("close");
    _helpBtn = Bind<ui::Button>("help");

    auto& list = *_verticalRecyclingScroll;
    // Rows and count are read from the live vector, so after a change to _allCelebrityInfo the
    // list has to be told with RefreshInfo.
    list.DataSource = {{this, &CelebrityPanel::RefreshItemAct},
                       [this] { return static_cast<int>(_allCelebrityInfo.size()); }};
    // This handler is not put in _eventGroup, which is why OnHide clears it by hand.
    list.Scrolled().Add(this, &CelebrityPanel::ScrollViewSlide);

    auto& root = Vantoro::Init();
    // Both listeners are in place before StarReq sends anything, so no reply can come in unheard.
    AutoClear(root.Net->Listen<msg::MsgGetStarsListResp>(this, &CelebrityPanel::StarResp), _eventGroup);
    AutoClear(root.Net->Listen<msg::MsgReserveShowResp>(this, &CelebrityPanel::ReserveShowResp), _eventGroup);
    StarReq();

    AutoClear(_closeBtn.Clicked(), _eventGroup).Add(this, [] { Vantoro::Init().UIRoot->Hide<CelebrityPanel>(); });
    AutoClear(_helpBtn.Clicked(), _eventGroup).Add(this, &CelebrityPanel::HelpBtnOnClick);

    auto& events = *root.Event;
    AutoClear(events.Subscribe<ShowCelebrityEvent>(this, &CelebrityPanel::OnShowCelebrity), _eventGroup);
    AutoClear(events.Subscribe<ShowCelebrityInfoEvent>(this, &CelebrityPanel::OnShowCelebrityInfo), _eventGroup);
    AutoClear(events.Subscribe<RefReservedMapEvent>(this, &CelebrityPanel::OnRefReservedMap), _eventGroup);
}

void CelebrityPanel::StarReq() {
    Vantoro::Init().Net->Send(msg::MsgGetStarsListReq());
}

void CelebrityPanel::StarResp(const msg::MsgGetStarsListResp& reply) {
    // A failed reply ends the chain here: the list stays as it is and no reservations are asked
    // for.
    if (!SucceededOrToast(reply.codemsg())) return;
    // Each star is copied into a shared record of its own, since rows and profile go on using it
    // after the reply is gone.
    for (const auto& star : reply.allstars()) _allCelebrityInfo.push_back(std::make_shared<msg::StarDSV>(star));
    auto& list = *_verticalRecyclingScroll;
    list.RefreshInfo();
    list.ChangeTipText(fmt::format(TIP_TEXT, _allCelebrityInfo.size()));
    ScrollViewSlide(0);
    // The reservation request has to carry the uids, which are known only now. Until its reply
    // comes, a star that the map lacks is drawn with state 0.
    ReserveShowReq();
}

void CelebrityPanel::ReserveShowReq() {
    msg::MsgReserveShowReq request;
    for (const auto& star : _allCelebrityInfo) request.add_starids(star->uid());
    Vantoro::Init().Net->Send(request);
}

void CelebrityPanel::ReserveShowResp(const msg::MsgReserveShowResp& reply) {
    if (!SucceededOrToast(reply.codemsg())) return;
    // The whole map is replaced, so a star that the reply leaves out falls back to 0 in StateOf.
    _reservedMap = {reply.reserved().begin(), reply.reserved().end()};
    _verticalRecyclingScroll->RefreshInfo();
    ScrollViewSlide(0);
}

int CelebrityPanel::StateOf(const std::string& starUid) const {
    const auto entry = _reservedMap.find(starUid);
    return entry == _reservedMap.end() ? 0 : entry->second;
}

void CelebrityPanel::RefreshItemAct(const ui::Item& row, int index) {
    auto* item = row.GetComponent<ItemUIBase>();
    if (!item) return VantoLog::error(fmt::format("itemUIBase == null   index:{}  {}", index, row.Object().Name()));
    if (index < 0 || index >= std::ssize(_allCelebrityInfo)) return;
    const StarRecord& star = _allCelebrityInfo[index];
    // The row receives these as std::any values, so order and exact types matter: index and state
    // have to stay int and the star a StarRecord.
    item->RefreshItem({index, star, StateOf(star->uid())});
}

// Also after each refresh: a list too short to scroll would never show its count otherwise.
void CelebrityPanel::ScrollViewSlide(float /*position*/) {
    // True while row 0 is the first one shown: a FirstShown of 0 passes true, one of 3 passes
    // false.
    _verticalRecyclingScroll->RefCommentLoading(_verticalRecyclingScroll->FirstShown() <= 0);
}

void CelebrityPanel::OnShowCelebrity(const ShowCelebrityEvent& event) {
    Object().SetActive(event.IsShow);
}

void CelebrityPanel::OnShowCelebrityInfo(const ShowCelebrityInfoEvent& event) {
    _curStarDSV = event.CurStarDSV;
    if (_curStarDSV) ShowDetailsReq(_curStarDSV);
}

// Each reply is taken with the star it was asked for, so that quick taps on two rows cannot mix them up.
void CelebrityPanel::ShowDetailsReq(const StarRecord& star) {
    msg::MsgGetShowDetailsReq request;
    request.set_starid(star->uid());
    // The lambda holds its own reference to the record, which keeps the star alive if OnHide
    // empties the list before the reply.
    Vantoro::Init().Net->SendAndListen<msg::MsgGetShowDetailsResp>(
        request, this, [this, star](const msg::MsgGetShowDetailsResp& reply) { ShowDetailsResp(star, reply); });
}

void CelebrityPanel::ShowDetailsResp(const StarRecord& star, const msg::MsgGetShowDetailsResp& reply) {
    // Stays null when the request failed or the reply has no show; the profile opens either way
    // and has to cope with a null ShowDetail.
    std::shared_ptr<msg::showDetail> show;
    if (SucceededOrToast(reply.codemsg()) && reply.has_showsv()) {
        show = std::make_shared<msg::showDetail>(reply.showsv());
    }
    // The state is looked up when the reply comes, not at the tap, so a change made in between is
    // included.
    Vantoro::Init().UIRoot->Show<class CelebrityInfoPanel>(
        {{"curStarDSV", star}, {"ShowDetail", show}, {"state", StateOf(star->uid())}});
}

// Only a star that the map knows changes; the row's tag follows through its own event.
void CelebrityPanel::OnRefReservedMap(const RefReservedMapEvent& event) {
    const auto entry = _reservedMap.find(event.StarID);
    if (entry != _reservedMap.end()) entry->second = event.State;
}

void CelebrityPanel::HelpBtnOnClick() {
    std::vector<TabControl> entries{{.BtnText = "什么是小星星", .BtnOnClick = {this, &CelebrityPanel::WhatStar}},
                                    {.BtnText = "申请成为小星星", .BtnOnClick = {this, &CelebrityPanel::ApplyFor}}};
    Vantoro::Init().UIRoot->Show<TabControlPanel>({{"TabControlList", std::move(entries)}});
}

void CelebrityPanel::WhatStar() {
    auto& root = Vantoro::Init();
    root.UIRoot->Hide<TabControlPanel>();
    root.UIToast->ShowConfirmPanel({.title = WHAT_STAR_TEXT, .isShowCancel = false, .isTips = true});
}

void CelebrityPanel::ApplyFor() {
    auto& root = Vantoro::Init();
    // Returns before the menu is hidden, so a user who is already a star gets the toast with the
    // menu still open.
    if (AccountManager::Instance().PlayerTag.star()) return root.UIToast->Toast("你已经是小星星了");
    root.UIRoot->Hide<TabControlPanel>();
    root.UIRoot->Show<class CelebrityApplyStarPanel>();
}

void CelebrityPanel::OnHide() {
    UIBase::OnHide();
    auto& list = *_verticalRecyclingScroll;
    list.Scrolled().Clear();
    list.ClearCells();
    // StarResp appends, so the vector has to be empty before the next opening: 40 stars left here
    // would become 80 rows after the next reply.
    _allCelebrityInfo.clear();
}

}  // namespace vantoro
