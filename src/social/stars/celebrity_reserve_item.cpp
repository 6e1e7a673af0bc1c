/*
 * Shows the ticket state of one show and sends the request that buys or refunds a ticket. _isBuy
 * says what the next tap will do, true for buying and false for refunding; RefBtn derives the look
 * of the button and the ticket line from it and the tickets left. A tap runs through
 * ReserveBtnOnClick and PayTicketReq to PayTicketResp, with _isWaiting set from request to reply.
 * Awake has to bind the widgets before Init, and Init has to supply the show before anything but
 * Hide runs.
 */
#include "social/stars/celebrity_reserve_item.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "framework/core/conversions.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/log/vanto_exception.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "session/net/net.h"

namespace vantoro {
namespace {

constexpr int OPEN = 1, RESERVED = 2;
constexpr int SOLD_OUT = 4550;
const Color WHITE{1, 1, 1, 1};

Color ColorOf(const std::string& html) {
    // A string that does not parse as a color gives white instead of an error.
    return text::ToColor(html).value_or(WHITE);
}

std::string ClockOf(DateTime time) {
    using namespace std::chrono;
    // Subtracting the start of the day leaves the time of day; flooring to minutes drops the
    // seconds, so 20:05:59 reads 20:05.
    const auto day = floor<days>(time);
    const hh_mm_ss clock(floor<minutes>(time - day));
    return fmt::format("{:02}:{:02}", clock.hours().count(), clock.minutes().count());
}

std::string TicketsLeft(std::int64_t remain) {
    return fmt::format("剩余 {} 张票", remain);
}

}  // namespace

std::string CelebrityReserveItem::ShowTime(std::int64_t showstart, std::int64_t showend) {
    using namespace std::chrono;
    const DateTime start = TimeConvert::GetDateSecondTime(showstart);
    const DateTime end = TimeConvert::GetDateSecondTime(showend);
    const year_month_day date(floor<days>(start));
    const auto month = static_cast<unsigned>(date.month());
    const auto day = static_cast<unsigned>(date.day());
    // Calendar days are compared, not the length: 23:30 to 00:10 lasts 40 minutes but counts as
    // the next day, and so does an end at exactly 00:00.
    if (floor<days>(end) > floor<days>(start)) {
        return fmt::format("{}月{}日 {}- 次日 {}", month, day, ClockOf(start), ClockOf(end));
    }
    return fmt::format("{}月{}日 {}-{}", month, day, ClockOf(start), ClockOf(end));
}

void CelebrityReserveItem::Awake() {
    _reserveName = Bind<ui::Text>("reserveName");
    _reserveTime = Bind<ui::Text>("reserveTime");
    _reserveNum = Bind<ui::Text>("reserveNum");
    _reserveBtnText = Bind<ui::Text>("reserveBtnText");
    _reserveBtn = Bind<ui::Button>("reserveBtn");
    _reserveBtnImg = Bind("reserveBtnImg");
}

void CelebrityReserveItem::Init(std::shared_ptr<msg::showDetail> showDetail, int reserveState, std::string uid) {
    _uid = std::move(uid);
    _showDetail = std::move(showDetail);
    _isBuy = reserveState == OPEN;
    _reserveName.SetText(_showDetail->showname());
    _reserveTime.SetText(ShowTime(_showDetail->showstart(), _showDetail->showend()));
    _reserveNum.SetText(TicketsLeft(_showDetail->ticketremain()));
    _reserveBtn.OnClick(this, &CelebrityReserveItem::ReserveBtnOnClick);
    // Comes last because it reads _isBuy and _showDetail, and it may replace the ticket line set
    // above.
    RefBtn();
}

void CelebrityReserveItem::RefBtn() {
    Color background = ColorOf(_reserveColor);
    _reserveBtn.SetInteractable(true);
    if (_isBuy) {
        _reserveBtnText.SetText("预订");
        _reserveBtnText.SetColor(ColorOf("#FC656D"));
    } else {
        _reserveBtnText.SetText("已预订");
        _reserveBtnText.SetColor(WHITE);
        // The reserve color carries a low alpha; full alpha turns the same tint into a solid
        // ground for the white text.
        background.a = 1;
    }
    if (_showDetail->ticketremain() <= 0) {
        // With no tickets left, only buying is blocked. A user who holds a ticket keeps a working
        // button, so that it can still be given back.
        if (_isBuy) {
            _reserveBtn.Clicked().Clear();
            _reserveBtn.SetInteractable(false);
            background = ColorOf(_sellOutReserveColor);
            _reserveBtnText.SetColor(ColorOf("#999999"));
            _reserveBtnText.SetText("已售罄");
            _reserveNum.SetText("非常抢手啊");
        } else {
            _reserveNum.SetText("票已抢光");
        }
    } else {
        _reserveNum.SetText(TicketsLeft(_showDetail->ticketremain()));
    }
    _reserveBtnImg.Set("color", background);
}

void CelebrityReserveItem::ReserveBtnOnClick() {
    if (_isWaiting) return;
    if (_isBuy) return PayTicketReq();
    Vantoro::Init().UIToast->ShowConfirmPanel({.title = "确定取消当前预订吗？",
                                               .action = {this, &CelebrityReserveItem::PayTicketReq},
                                               .isShowCancel = true,
                                               .isTips = false});
}

// Until its reply comes, further taps are ignored, so one tap changes the reservation once.
void CelebrityReserveItem::PayTicketReq() {
    // Checked here as well as at the tap, because the confirm dialog calls this method directly,
    // perhaps while a request is already running.
    if (_isWaiting) return;
    _isWaiting = true;
    msg::MsgPayTicketReq request;
    request.set_showid(_showDetail->showid());
    // True buys and false refunds. The flag flips only on success, so a failed request leaves the
    // same action for the next tap.
    request.set_buyorrefund(_isBuy);
    Vantoro::Init().Net->SendAndListen<msg::MsgPayTicketResp>(request, this, &CelebrityReserveItem::PayTicketResp);
}

void CelebrityReserveItem::PayTicketResp(const msg::MsgPayTicketResp& resp) {
    _isWaiting = false;
    auto& root = Vantoro::Init();
    const int code = resp.codemsg().code();
    if (code == SOLD_OUT) {
        // _isBuy is left alone, so a refused purchase makes RefBtn show the sold-out button.
        _showDetail->set_ticketremain(0);
        RefBtn();
        return root.UIToast->ToastErrorCode(resp.codemsg());
    }
    if (code != STATUS_OK) return root.UIToast->ToastErrorCode(resp.codemsg());
    _isBuy = !_isBuy;
    // The server's count is taken over instead of being worked out here. Buying the last ticket
    // gives 0 with _isBuy now false, so the card reads as reserved and the tickets as gone.
    _showDetail->set_ticketremain(resp.remain());
    RefBtn();
    const int state = _isBuy ? OPEN : RESERVED;
    // Two events, since the panel's map serves rows drawn later and the tag event serves the rows
    // that exist now. Both carry _uid, also in the field named ShowID; the show's own id goes only
    // into the request.
    root.Event->FireNow(RefReservedMapEvent{.StarID = _uid, .State = state});
    root.Event->FireNow(RefReserveTagEvent{.ShowID = _uid, .State = state});
    if (!_isBuy) root.UIToast->Toast("演出前 30min 会提醒你参加");
}

void CelebrityReserveItem::Hide() {
    // Uses nothing that Init sets, so it also works for a profile without a show.
    _reserveBtn.Clicked().Clear();
    _isWaiting = false;
}

}  // namespace vantoro
