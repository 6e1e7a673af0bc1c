#pragma once

#include <optional>
#include <vector>

#include "engine/ui/widget.h"
#include "framework/core/release_handle.h"
#include "protocol/base.pb.h"

namespace vantoro {

class NoticeTextMove;

/// The marquee strip of the HUD: it opens when a notice comes, scrolls copy after copy of its text from right to left
/// while its play time lasts, and closes after the last copy. The notices themselves wait in `NoticeInfo`. The HUD
/// calls `InitNotice` as it opens and `HideNotice` as it hides. Items: "noticeBg" (the strip), "mask" (the window of
/// the lines) and the template `line`. Main thread.
class NoticePanel final : public ui::Widget {
public:
    static constexpr float NOTICE_HEIGHT = 77.18f;
    /// Widths of the strip, and x of the right end of a line from the strip's right edge.
    static constexpr float SHOWNOTICEX = 904;
    static constexpr float DESNOTICEX = -840;
    static constexpr float ENDNOTICETEXTPOSX = -50;
    static constexpr float NEXTNOTICETEXTPOSX = -260;
    static constexpr float SLIDE_SECONDS = 0.8f;

    void InitNotice();
    void HideNotice();

    bool IsPlaying() const { return _isStart; }
    /// The strip is fully open.
    bool IsShown() const { return _isNoticeShow; }
    std::vector<Ref<NoticeTextMove>> Lines() const { return _textMoveList; }

private:
    enum class Strip { Closed, Opening, Open, Closing };

    void Awake() override;
    void Update() override;

    void NoticePush(const std::optional<msg::MsgNoticePush>& notice);
    void ShowNoticeBg(bool isShow, Action action = {});
    void SetCurNotice(std::optional<msg::MsgNoticePush> notice);
    void CreateText(const std::string& text);
    void RemoveArrivedLines();
    void ResetCurNotice();
    void ClearAllItem();

    ui::Item _noticeBg;
    TemplatePtr _noticeObj;
    ui::Item _mask;
    Strip _strip = Strip::Closed;
    Tween _slide;
    bool _isNoticeShow = false;
    bool _isStart = false;
    std::optional<msg::MsgNoticePush> _curNoticeShow;
    Ref<NoticeTextMove> _curnoticeTextMove;
    std::vector<Ref<NoticeTextMove>> _textMoveList;
    int _showNum = 0;
    UnSubscribe _noticeEventUnSubscribe;
};

}  // namespace vantoro
