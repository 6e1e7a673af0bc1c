#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/frame.h"
#include "support/plain_socket.h"

namespace vantoro {

/// A game server that says only what the test tells it to. It has no thread: each question first takes in what has
/// arrived, so ask inside `WaitFor`. It talks to the newest connection and remembers what all of them sent.
///
///     ASSERT_TRUE(WaitFor([&] { return !peer.Received<msg::MsgReportReq>().empty(); }));
///     peer.Reply<msg::MsgReportResp>(peer.Received<msg::MsgReportReq>().back());
class ScriptedPeer {
public:
    static constexpr char HOST[] = "127.0.0.1";

    ScriptedPeer();

    int Port() const { return _reservation.Port(); }
    bool IsConnected();
    /// How many there have been.
    int ConnectionCount();

    /// All so far, oldest first.
    template <class T>
    std::vector<T> Received() {
        TakeIn();
        std::vector<T> messages;
        for (const auto& [id, body] : _frames) {
            if (id == Proto::GetProtoID<T>()) EXPECT_TRUE(messages.emplace_back().ParseFromString(body));
        }
        return messages;
    }
    std::string ReceivedBytes();

    // These wait for a client if none is connected.
    void Send(const IMessage& message);
    void SendBytes(std::string_view bytes);
    /// Without waiting: a client that has gone since it was last asked about gets nothing. Says whether one was there.
    bool SendBytesIfConnected(std::string_view bytes);
    /// Sends `reply` with the code and the request's serial.
    template <class Resp>
    void Reply(const IMessage& request, Resp reply = {}, int code = 200) {
        const msg::reqMsg* envelope = Proto::GetReq(request);
        reply.mutable_codemsg()->set_mid(envelope ? envelope->mid() : 0);
        reply.mutable_codemsg()->set_code(code);
        Send(reply);
    }
    /// The client reads the end of the stream.
    void Close();
    /// The client's read fails.
    void Reset();

    /// The port stays ours meanwhile, and a client that is connected stays so.
    void RefuseConnections();
    void AcceptConnections();

private:
    void TakeIn();
    void ReadClient();
    void AcceptClient();
    PlainSocket& AwaitClient();

    PlainSocket _reservation = PlainSocket::Bind(0);
    std::optional<PlainSocket> _listener;
    std::optional<PlainSocket> _client;
    /// After `Close` the socket is kept, since closing it would answer the client's next bytes with a reset.
    bool _isConnected = false;
    int _connectionCount = 0;
    FrameCutter _cutter;
    std::string _bytes;
    std::vector<std::pair<std::optional<int>, std::string>> _frames;
};

}  // namespace vantoro
