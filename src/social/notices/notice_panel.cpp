/*
 * Plays notices as lines that run across a sliding strip. `InitNotice` and each `NoticeEvent` pull
 * a notice from `NoticeInfo`; the first opens the strip and makes a line, and `Update` adds a copy
 * each time the newest line has moved far enough. When the copies are used up, `ResetCurNotice`
 * takes the next waiting notice or closes the strip. `Update` does nothing unless a notice is in
 * play (`_isStart`) and the strip has finished opening (`_isNoticeShow`).
 */
#include "social/notices/notice_panel.h"

#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/vantoro.h"
#include "framework/resources/template_load.h"
#include "social/notices/notice_info.h"
#include "social/notices/notice_text_move.h"

namespace vantoro {
namespace {

/// Every copy of a notice counts down from here while it plays; the play time keeps it topped up.
constexpr int COPIES = 10;

}  // namespace

void NoticePanel::Awake() {
    _noticeBg = Bind("noticeBg");
    _mask = Bind("mask");
    _noticeObj = Root().FindTemplate("line");
}

void NoticePanel::InitNotice() {
    _noticeBg.SetSizeDelta({0, NOTICE_HEIGHT});
    // `true` brings back the notice that was playing before this strip was made; the event handler
    // passes `false` to take a waiting one.
    NoticePush(NoticeInfo::Instance().GetNoticeInfo(true));
    _noticeEventUnSubscribe = Vantoro::Init().Event->Subscribe<NoticeEvent>(
        this, [this] { NoticePush(NoticeInfo::Instance().GetNoticeInfo(false)); });
}

void NoticePanel::HideNotice() {
    ClearAllItem();
    std::exchange(_noticeEventUnSubscribe, {})();
}

void NoticePanel::NoticePush(const std::optional<msg::MsgNoticePush>& notice) {
    if (!notice) return;
    ShowNoticeBg(true);
    if (!_isStart) {
        _isStart = true;
        SetCurNotice(notice);
    } else {
        // The line on the strip goes on; the next one shows the newer notice, and the older is not seen again.
        _curNoticeShow = notice;
    }
}

// `action` runs only when this slide completes. A call for the direction the strip already has
// returns early and drops its action.
void NoticePanel::ShowNoticeBg(bool isShow, Action action) {
    if (isShow && (_strip == Strip::Open || _strip == Strip::Opening)) return;
    if (!isShow && (_strip == Strip::Closed || _strip == Strip::Closing)) return;
    // A notice that comes while the strip closes opens it again, and the lines stay.
    _slide.Kill();
    _strip = isShow ? Strip::Opening : Strip::Closing;
    _slide = _noticeBg.ResizeTo({isShow ? SHOWNOTICEX : 0, NOTICE_HEIGHT}, SLIDE_SECONDS)
                 .OnComplete(this, [this, isShow, action] {
                     _strip = isShow ? Strip::Open : Strip::Closed;
                     _isNoticeShow = isShow;
                     if (action) action();
                 });
}

// Without a notice it takes the oldest waiting one, and with none waiting it changes nothing.
void NoticePanel::SetCurNotice(std::optional<msg::MsgNoticePush> notice) {
    if (!notice) notice = NoticeInfo::Instance().GetNoticeInfo(false);
    if (!notice) return;
    _curNoticeShow = std::move(notice);
    _showNum = COPIES;
    CreateText(_curNoticeShow->triggerstring());
}

void NoticePanel::CreateText(const std::string& text) {
    const ui::Item line(TemplateLoad::Instance().Load(_noticeObj, &_mask.Object()));
    line.SetActive(true);
    line.As<ui::Text>().SetText(text);
    // Measured after the text is set, because the preferred width depends on it.
    const float width = line.PreferredSize().x;
    line.SetSizeDelta({width, NOTICE_HEIGHT});
    auto* move = line.GetComponent<NoticeTextMove>();
    _curnoticeTextMove = move;
    move->Init(width, DESNOTICEX, {this, &NoticePanel::RemoveArrivedLines});
    _textMoveList.emplace_back(move);
}

void NoticePanel::RemoveArrivedLines() {
    // Goes from back to front: `erase` returns the element after the removed one, so the next step
    // back lands on the one before it. Handles whose line is gone are dropped as well.
    for (auto line = _textMoveList.end(); line != _textMoveList.begin();) {
        --line;
        if (*line && (*line)->PosX() > DESNOTICEX) continue;
        if (*line) (*line)->DestroyText();
        line = _textMoveList.erase(line);
    }
}

void NoticePanel::Update() {
    if (!_isStart || !_isNoticeShow) return;
    auto& info = NoticeInfo::Instance();
    if (info.LoopDuration >= 0) {
        info.LoopDuration -= Time::Delta();
        // Keeps copies coming while time is left: a count of 1 becomes 2, the decrement below
        // leaves 1, and another line is made.
        if (_showNum < 2) ++_showNum;
    }
    const float newest = _curnoticeTextMove ? _curnoticeTextMove->PosX() : DESNOTICEX;
    if (info.LoopDuration < 0) {
        // With the time out, the decrement below gives 0, so no further copy is made and the
        // notice ends instead.
        _showNum = 1;
        if (newest <= ENDNOTICETEXTPOSX && info.IsResetNotice()) return ResetCurNotice();
    }
    if (newest > NEXTNOTICETEXTPOSX) return;
    if (--_showNum < 1) return ResetCurNotice();
    CreateText(_curNoticeShow->triggerstring());
}

void NoticePanel::ResetCurNotice() {
    // A waiting notice follows on the open strip, without a slide in between.
    if (!NoticeInfo::Instance().IsResetNotice()) return SetCurNotice(std::nullopt);
    // The state is cleared before the slide, so a notice that comes while the strip closes starts
    // as a first one. The lines go only once it is shut.
    _isStart = false;
    _curNoticeShow.reset();
    NoticeInfo::Instance().ResetInfo();
    ShowNoticeBg(false, {this, &NoticePanel::ClearAllItem});
}

void NoticePanel::ClearAllItem() {
    for (const auto& line : std::exchange(_textMoveList, {})) {
        if (line) line->DestroyText();
    }
    _curnoticeTextMove = nullptr;
}

}  // namespace vantoro
