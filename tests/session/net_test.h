#pragma once

#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "support/connected_test.h"

namespace vantoro {

/// A connected client that notes the lines of chat it hears and the notices of its connection.
class NetTest : public ConnectedTest {
protected:
    NetTest() {
        net.Listen<msg::MsgTalkInRoomPush>(&scope, [this](const auto& line) { heard.push_back(line.content()); });
        Root().Event->Subscribe<NetConnectEvent>(&scope, [this](const NetConnectEvent& e) {
            notices.push_back(std::string(e.isConnect ? "connected" : "lost") + (e.IsManualClose ? " manual" : "") +
                              (e.IsClearToken ? " fatal" : ""));
        });
    }

    /// The frame of a line of chat.
    static std::string Line(const std::string& text) {
        msg::MsgTalkInRoomPush line;
        line.set_content(text);
        return EncodeFrame(line).value();
    }

    /// Waits until all that the peer has sent is dealt with.
    void CatchUp() { Deliver(msg::MsgSoccerGoalPush()); }

    Net& net = *Root().Net;
    Scope scope;
    std::vector<std::string> heard;
    std::vector<std::string> notices;
};

}  // namespace vantoro
