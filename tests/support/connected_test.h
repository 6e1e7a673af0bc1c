#pragma once

#include "session/net/net.h"
#include "support/client_test.h"
#include "support/scripted_peer.h"

namespace vantoro {

/// The whole client, connected to a scripted peer as the user `UID`. There has been no handshake, and no heartbeat
/// runs.
///
///     user.Tap("send");
///     Reply<msg::MsgReportResp>(NextRequest<msg::MsgReportReq>());
///     EXPECT_THAT(Toasts(), ElementsAre("反馈已送达"));
class ConnectedTest : public ClientTest {
protected:
    static constexpr char UID[] = "u1";

    /// With `Start::ByTheTest` the test launches the client and then calls `Connect`.
    explicit ConnectedTest(Content content = Content::Real, Mode mode = Mode::Headless, Start start = Start::Now);
    /// The client goes first: what it sends as it shuts down must not meet a peer that has already hung up.
    ~ConnectedTest() override { Quit(); }

    /// As `UID`. Again, after a close or a loss. Returns once the notices have been delivered.
    void Connect();
    /// Waits for the client to notice that the connection has gone, and takes the errors that it logs.
    std::vector<std::string> AwaitLoss();

    /// Waits for the oldest message of that class that this has not returned yet.
    template <class T>
    T NextRequest() {
        const std::size_t index = _requestsTaken[T::descriptor()]++;
        Await("a " + T::descriptor()->name(), [&] { return peer.Received<T>().size() > index; });
        return peer.Received<T>()[index];
    }

    /// Sends the message from the peer and waits until the client's listeners have had it.
    template <class T>
    void Deliver(const T& message) {
        Hear<T>([&] { peer.Send(message); });
    }
    /// The same for a reply, which gets the code and the request's serial.
    template <class Resp>
    void Reply(const IMessage& request, const Resp& reply = {}, int code = STATUS_OK) {
        Hear<Resp>([&] { peer.Reply(request, reply, code); });
    }

    /// `WaitFor` that ends the test, by throwing, when it has waited in vain.
    void Await(const std::string& what, const std::function<bool()>& done);

    ScriptedPeer peer;

private:
    template <class T>
    void Hear(const std::function<void()>& send) {
        bool heard = false;
        const Scope listening;
        Root().Net->Listen<T>(&listening, [&] { heard = true; });
        send();
        Await("the delivery of a " + T::descriptor()->name(), [&] { return heard; });
    }

    std::map<MessageType, std::size_t> _requestsTaken;
};

}  // namespace vantoro
