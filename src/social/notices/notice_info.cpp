/*
 * Measures a pushed notice against the server clock and queues it if it still has time to play. A
 * listener told by `NoticeEvent` then pulls it with `GetNoticeInfo`, which moves it from the queue
 * into `CurNotice`. It stays there for a strip that starts anew, until `ResetInfo` or the next
 * notice.
 */
#include "social/notices/notice_info.h"

#include "framework/core/conversions.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/timer_mgr.h"
#include "framework/core/vantoro.h"

namespace vantoro {
namespace {

/// "yyyy-MM-dd HH:mm:ss".
std::string Format(DateTime time) {
    using namespace std::chrono;
    // `floor` rounds down for times before the epoch too, so the clock part is never negative.
    const auto day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(floor<seconds>(time - day));
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

}  // namespace

void NoticeInfo::SetNotice(const msg::MsgNoticePush& push) {
    auto& root = Vantoro::Init();
    // A start of 12:00:00 with an interval of 90 ends at 12:01:30; at 12:01:00 server time,
    // `LoopDuration` becomes 30.
    const DateTime end =
        TimeConvert::GetDateTime(push.conf().showtimes()) + std::chrono::seconds(push.conf().interval());
    const DateTime now = root.TimerMgr->CurServerTimer;
    LoopDuration = std::chrono::duration<float>(end - now).count();
    VantoLog::error(fmt::format("收到:{}  LoopDuration:{}  内容:{}", Format(end), LoopDuration, push.triggerstring()));
    if (LoopDuration <= 0) {
        VantoLog::error(
            fmt::format("公告消息播放时间计算小于0不播放此条公告  时间戳:{}  持续时间:{}  当前服务器时间:{}",
                        push.conf().showtimes(), push.conf().interval(), Format(now)));
        return;
    }
    // Queued before the event is fired, so that a listener that pulls at once finds it.
    _msgNoticePushList.push_back(push);
    root.Event->Fire(NoticeEvent{});
}

std::optional<msg::MsgNoticePush> NoticeInfo::GetNoticeInfo(bool isInit) {
    if (isInit && CurNotice) return CurNotice;
    if (_msgNoticePushList.empty()) return std::nullopt;
    CurNotice = std::move(_msgNoticePushList.front());
    _msgNoticePushList.pop_front();
    return CurNotice;
}

}  // namespace vantoro
