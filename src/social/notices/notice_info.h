#pragma once

#include <deque>
#include <optional>

#include "framework/core/singleton.h"
#include "protocol/base.pb.h"

namespace vantoro {

/// The marquee notices that the server has pushed and the strip has not yet taken, and how long the newest one still
/// plays. It outlives the HUD, which is made anew in every space, so a notice waits here while no HUD is shown.
/// Main thread.
///
///     NoticeInfo::Instance().SetNotice(push);  // then `NoticeEvent` comes
class NoticeInfo final : public Singleton<NoticeInfo> {
public:
    /// Queues a marquee notice, unless its play time has run out already. Either way the time left becomes that of
    /// this notice, for all of them.
    void SetNotice(const msg::MsgNoticePush& push);
    /// With `isInit`, the notice that played last when there is one; otherwise the oldest waiting, which becomes it.
    std::optional<msg::MsgNoticePush> GetNoticeInfo(bool isInit);
    bool IsResetNotice() const { return _msgNoticePushList.empty(); }
    void ResetInfo() { CurNotice.reset(); }

    /// Seconds of play left; it runs down only while a notice plays on an open strip.
    float LoopDuration = 0;
    std::optional<msg::MsgNoticePush> CurNotice;

private:
    std::deque<msg::MsgNoticePush> _msgNoticePushList;
};

}  // namespace vantoro
