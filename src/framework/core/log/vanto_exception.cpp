/*
 * Turns a failed status into a log line and a queued event that carry the same text.
 */
#include "framework/core/log/vanto_exception.h"

#include <fmt/format.h>

#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"

namespace vantoro {

bool VantoException::HandleError(int code) {
    if (code == STATUS_OK) return false;
    // Only the code is given, so the default initializer of describe looks up the text; it can,
    // because code is declared before it.
    const VantoExceptionEvent event{.code = code};
    VantoLog::Debug(fmt::format("错误！{0} : {1}", code, event.describe));
    Vantoro::Init().Event->Fire(event);
    return true;
}

}  // namespace vantoro
