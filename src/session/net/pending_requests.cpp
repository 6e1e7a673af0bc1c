/*
 * Numbers requests and keeps those with an envelope in a map by serial until a reply names that
 * serial or a sweep finds them overdue. `SetCode` adds an entry, `RemoveCodeResps` erases it, and
 * `ClearReqPool` reports and erases what is left too long. After `Close`, serials are still handed
 * out but nothing is noted.
 */
#include "session/net/pending_requests.h"

#include <fmt/format.h>

#include "framework/core/log/vanto_log.h"

namespace vantoro {
namespace {

constexpr int LAST_SERIAL = 100000;
// Checked only when a sweep runs. With sweeps 30 seconds apart, a request sent one second before a
// sweep is reported by the next, when it is 31 seconds old.
constexpr std::chrono::seconds LONGEST_WAIT{2};

}  // namespace

int PendingRequests::SetCode(IMessage& request) {
    const int mid = GetMid();
    // Handshake and heartbeat have no envelope, so no reply could name their serial.
    if (msg::reqMsg* envelope = Proto::MutableReq(request)) {
        envelope->set_mid(mid);
        if (_isOpen) _protoStatistics[mid] = {request.GetDescriptor(), WallClock::Now()};
    }
    return mid;
}

void PendingRequests::RemoveCodeResps(const IMessage& message) {
    if (const msg::CodeMsg* status = Proto::GetCodeMsg(message)) _protoStatistics.erase(status->mid());
}

void PendingRequests::SetProtoStatisticsMsg(int mid, std::string text) {
    const auto entry = _protoStatistics.find(mid);
    if (entry != _protoStatistics.end()) entry->second.Msg = std::move(text);
}

bool PendingRequests::ClearReqPool() {
    // One reading of the clock serves both passes below, so exactly the entries that were reported
    // are erased.
    const auto isOverdue = [now = WallClock::Now()](const auto& entry) {
        return now - entry.second.DateTime > LONGEST_WAIT;
    };
    std::string report;
    for (const auto& entry : _protoStatistics) {
        if (!isOverdue(entry)) continue;
        const auto& [mid, request] = entry;
        // The servers' log readers know the messages' classes in the namespace `Msg`, not by the schema's package.
        report += fmt::format("\nSendCode:{}  SendTime:{}  Type:Msg.{}", mid, VantoLog::FormatTime(request.DateTime),
                              request.Type->name());
        if (!request.Msg.empty()) report += "  Msg:" + request.Msg;
    }
    if (std::erase_if(_protoStatistics, isOverdue) == 0) return false;
    VantoLog::error("未收到resp的协议:" + report);
    return true;
}

void PendingRequests::Close() {
    _protoStatistics.clear();
    _isOpen = false;
}

int PendingRequests::GetMid() {
    // Runs from 1 to `LAST_SERIAL` and wraps: 99999 gives 100000, and 100000 gives 1.
    return _index = _index % LAST_SERIAL + 1;
}

}  // namespace vantoro
