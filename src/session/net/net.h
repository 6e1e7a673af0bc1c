#pragma once

#include <deque>

#include "engine/device/device.h"
#include "framework/core/base_component.h"
#include "framework/core/log/vanto_exception.h"
#include "session/net/handler_table.h"
#include "session/net/pending_requests.h"
#include "session/net/socket_client.h"

namespace vantoro {

/// For the handler of a reply: true on success, and otherwise the user is shown the failure.
///
///     if (!SucceededOrToast(reply.codemsg())) return;
bool SucceededOrToast(const msg::CodeMsg& status);

/// The way to the game server, on the root object. Messages are delivered in its update, in the order they arrived.
/// A reply with a failed status is delivered like any other, except that 401 to 499 end the connection. Main thread.
///
///     msg::MsgSendBubbleReq request;
///     request.set_content(text);
///     Vantoro::Init().Net->SendAndListen<msg::MsgSendBubbleResp>(request, this, &BubblePanel::OnSent);
///
///     AutoClear(Vantoro::Init().Net->Listen<msg::MsgBubblePush>(this, &BubblePanel::Show), _eventGroup);
class Net final : public BaseComponent {
public:
    void OnInit() override;

    /// Connects to `AppConst::SocketAddress`. Success queues a `NetReceiveSignEvent`.
    void Contect2Server(Action connectFailAction);
    /// Ends the connection, or the attempt, without a notice. Nothing more is delivered from it, so no request waits
    /// for its reply, and no reply listener of one stays, until the next `Contect2Server`.
    void Close(bool ismanual);
    bool IsConnect() const { return _client.IsConnect(); }

    /// Fills in the envelope: the next serial, and the signed-in user's uid unless the request names another.
    /// Without a connection the request is lost.
    template <std::derived_from<IMessage> Req>
    void Send(Req data) {
        Stamp(data);
        _client.Send(data);
    }

    /// Hears every message of the class, on this connection and later ones, until it is released or its owner is gone.
    template <std::derived_from<IMessage> T, class O, class F>
    UnListen Listen(const O& owner, F handler) {
        return AddHandler<T>(owner, std::move(handler), std::nullopt);
    }

    /// Sends like `Send`, and hears the reply to this very request. If none comes, the handler never runs.
    template <std::derived_from<IMessage> Resp, std::derived_from<IMessage> Req, class O, class F>
    void SendAndListen(Req data, const O& owner, F handler) {
        ListenAutoClear<Resp>(owner, std::move(handler), Stamp(data));
        _client.Send(data);
    }

    /// Hears the one reply that echoes `mid`, unless the connection is lost first.
    template <std::derived_from<IMessage> Resp, class O, class F>
    UnListen ListenAutoClear(const O& owner, F handler, int mid) {
        return AddHandler<Resp>(owner, std::move(handler), mid);
    }

    /// The same for callers that know the class only as they run, such as scripts: `data` is any request, and the
    /// handler is given the message as it arrived.
    void SendMessage(IMessage& data) {
        Stamp(data);
        _client.Send(data);
    }
    UnListen ListenMessage(MessageType type, ApiHandler<IMessage> handler) {
        return _handlers.AddHandler(type, std::move(handler), std::nullopt);
    }
    void SendAndListenMessage(IMessage& data, MessageType replyType, ApiHandler<IMessage> handler) {
        _handlers.AddHandler(replyType, std::move(handler), Stamp(data));
        _client.Send(data);
    }

private:
    template <class T, class O, class F>
    UnListen AddHandler(const O& owner, F handler, std::optional<int> mid) {
        const auto forward = [typed = ApiHandler<T>(owner, std::move(handler))](const IMessage& message) {
            typed(static_cast<const T&>(message));
        };
        return _handlers.AddHandler(T::descriptor(), {owner, forward}, mid);
    }

    /// Gives the serial.
    int Stamp(IMessage& request);

    void Update() override;
    /// False when it has closed the connection.
    bool WatchNetwork();
    void Drain();
    void TimerClearReqPool();

    void OnConnect();
    void OnClientClose(std::deque<NetPacket> untaken);
    void ResetNet();

    HandlerTable _handlers;
    PendingRequests _pending;
    std::deque<NetPacket> _packetQueue;
    SocketClient _client{{.onConnect = {this, &Net::OnConnect},
                          .onClose = {this, &Net::OnClientClose},
                          .onDisconnect = {this, [this] { IsSendLog = true; }}}};
    /// The network that the connection was made on.
    device::Network _curNetwork{};
    /// From a connect to a loss; `Close` does not end it.
    bool _isConnect = false;
    /// A connection has been lost, and the log is yet to be uploaded.
    bool IsSendLog = false;
    /// Seconds since the last sweep of the pending requests.
    float _clearTimer = 0;
};

}  // namespace vantoro
