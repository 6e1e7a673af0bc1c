#pragma once

#include <map>
#include <string>

#include "engine/core/time.h"
#include "session/net/net_packet.h"

namespace vantoro {

/// Hands out the serials of requests and remembers those that have no reply yet. That is for the log alone: nothing is
/// sent again, and no time-out reaches a caller. Part of `Net`.
class PendingRequests {
public:
    /// Takes the next serial, writes it into the envelope if the class has one, and notes the request.
    int SetCode(IMessage& request);
    /// Forgets the request that this message answers, if any.
    void RemoveCodeResps(const IMessage& message);
    /// Adds a note to the request's line in the report.
    void SetProtoStatisticsMsg(int mid, std::string text);
    /// Logs and forgets the requests that have waited too long. True when there were any.
    bool ClearReqPool();
    /// Forgets the requests, and notes none until `Open`: the connection has been closed on purpose, so no reply can
    /// come to them. Serials go on.
    void Close();
    void Open() { _isOpen = true; }

private:
    struct ProtoStatistics {
        MessageType Type;
        WallClock::TimePoint DateTime;
        std::string Msg;
    };

    int GetMid();

    std::map<int, ProtoStatistics> _protoStatistics;
    /// The last serial; the first one given out is 2.
    int _index = 1;
    bool _isOpen = true;
};

}  // namespace vantoro
