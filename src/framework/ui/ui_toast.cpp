/*
 * Turns messages, error codes and questions into events that `ToastPanel` and `ConfirmPanel`
 * subscribe to. `ShowConfirmPanel` returns the id that `CloseConfirmPanel` later sends to pick the
 * dialog. The only state is the last id given out.
 */
#include "framework/ui/ui_toast.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/vantoro.h"
#include "protocol/base.pb.h"

namespace vantoro {
namespace {

// Values of `respConfig.kind`.
constexpr int AS_LONG_TOAST = 2;
constexpr int AS_DIALOG = 3;

}  // namespace

void UIToast::Toast(const std::string& msg, bool IsLong) const {
    Vantoro::Init().Event->FireNow(ToastEvent{.ToastMsg = msg, .IsLong = IsLong});
}

void UIToast::ToastErrorCode(const msg::CodeMsg& codeMsg) {
    const int kind = codeMsg.showconf().kind();
    // An empty text outranks the kind: even with kind 3 the message is looked up by code and shown
    // as a long toast.
    if (codeMsg.codemsg().empty()) {
        ToastErrorCode(codeMsg.code(), true);
    } else if (kind == AS_DIALOG) {
        ShowServerText(codeMsg.codemsg());
    } else {
        // Kind 2 makes it long; any other kind that gets here makes it short.
        Toast(codeMsg.codemsg(), kind == AS_LONG_TOAST);
    }
}

void UIToast::ToastErrorCode(int code, bool IsLong) const {
    Toast(ErrorCodeTable::GetMsg(code), IsLong);
}

std::string UIToast::ShowConfirmPanel(ConfirmPanelConfig config, bool isTips) {
    auto id = GetTimeStamp();
    Vantoro::Init().Event->FireNow(ConfirmEvent{.ConfirmPanelConfig = std::move(config), .ID = id, .IsTips = isTips});
    return id;
}

void UIToast::ShowServerText(const std::string& text) {
    // With no-break spaces its lines are filled to the end instead of being broken at each space.
    ShowConfirmPanel({.title = text::Replace(text, " ", "\u00A0"), .isShowCancel = false});
}

void UIToast::CloseConfirmPanel(const std::string& id) const {
    Vantoro::Init().Event->FireNow(CloseConfirmEvent{.ID = id});
}

std::string UIToast::GetTimeStamp() {
    const auto now = std::chrono::round<std::chrono::milliseconds>(WallClock::Now().time_since_epoch());
    // With `_lastId` at 999, two calls in millisecond 1000 give 1000 and 1001. If the clock is set
    // back, the ids go on counting up from the last one.
    _lastId = std::max<std::int64_t>(_lastId + 1, now.count());
    return std::to_string(_lastId);
}

}  // namespace vantoro
