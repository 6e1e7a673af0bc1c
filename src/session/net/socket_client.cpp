/*
 * Drives one connection at a time from the main thread and turns its polled status into events and
 * notices. `ConnectServer` starts an attempt, and `Poll` then finds it opened, failed or ended. A
 * loss or failure goes through `Close`, which hands the unfetched packets to `onClose`, while
 * `Dispose` lets go without any notice. The socket work itself runs on the thread of `Worker`,
 * which outlives the single connections.
 */
#include "session/net/socket_client.h"

#include <thread>

#include <asio/executor_work_guard.hpp>
#include <fmt/format.h>

#include "engine/device/device.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "session/net/internal/connection.h"

namespace vantoro {

/// The socket's thread. Destroying it waits for the connections, which must have been told to close.
class SocketClient::Worker {
public:
    ~Worker() {
        // Without the guard, `run` returns as soon as no operation is pending. A connection still
        // open would keep a read pending, and the join would not return.
        _keepRunning.reset();
        _thread.join();
    }

    asio::io_context context;

private:
    // Declared between the context and the thread because members are built in this order: the
    // thread needs the context, and without the guard `run` could return at once for lack of work.
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{context.get_executor()};
    std::thread _thread{[this] { context.run(); }};
};

SocketClient::SocketClient(Notices notices) : _notices(std::move(notices)), _worker(std::make_unique<Worker>()) {}

SocketClient::~SocketClient() {
    // Posts the close before the members are destroyed, so that the worker's destructor can finish
    // its join.
    LetGo();
}

void SocketClient::ConnectServer(const std::string& host, int port, Action connectFailAction) {
    LetGo();
    _isInUse = true;
    _connectFailAction = std::move(connectFailAction);
    _connection = std::make_shared<Connection>(_worker->context);
    _connection->Open(host, port);
}

void SocketClient::Poll() {
    if (!_connection) return;
    // A copy, so the reason passed on below stays valid when closing drops the connection.
    const Connection::Status status = _connection->GetStatus();
    // Comes before the check for an end, so a connection that opened and ended between two polls
    // is still announced as connected and then as lost.
    if (status.hasOpened && !_isOpen) OnConnect();
    if (status.end == DisType::Null) return;
    if (status.hasOpened) {
        ManualCloseNet(status.reason, status.end);
    } else {
        OnConnectFailed(status.reason);
    }
}

void SocketClient::Send(const IMessage& message) {
    if (!_isOpen || device::Reachability() == device::Network::None) return;
    if (auto frame = EncodeFrame(message)) {
        _connection->Write(std::move(*frame));
    } else {
        VantoLog::error(fmt::format("{} is not sent: {} bytes do not fit into a frame", message.GetDescriptor()->name(),
                                    message.ByteSizeLong()));
    }
}

std::deque<NetPacket> SocketClient::TakePackets() {
    return _isOpen ? _connection->TakePackets() : std::deque<NetPacket>();
}

void SocketClient::ManualCloseNet(const std::string& text, DisType kind) {
    if (!_isInUse) return VantoLog::error("client == null  当前网络断开过还未进行重新连接");
    // Read first, because `Close` resets the flag.
    const bool wasManual = isManualClose;
    Close();
    VantoLog::error(fmt::format("网络断开!{0} , {1}", ToString(kind), text));
    Vantoro::Init().Event->Fire(
        NetConnectEvent{.IsManualClose = wasManual, .IsClearToken = kind == DisType::FatalErrorManual});
    _notices.onDisconnect();
}

void SocketClient::Dispose(bool manual) {
    // Kept until the next `OnConnect` or `Close`; the event that follows either one reports it.
    isManualClose = manual;
    if (_isOpen) VantoLog::Debug("OnRead  当前网络已经处于断开状态!");
    LetGo();
}

void SocketClient::OnConnect() {
    _isOpen = true;
    VantoLog::Debug("网络连接成功");
    Vantoro::Init().Event->Fire(
        NetConnectEvent{.isConnect = true, .IsManualClose = std::exchange(isManualClose, false)});
    _notices.onConnect();
}

void SocketClient::OnConnectFailed(const std::string& text) {
    VantoLog::error(text);
    // Copied because `Close` clears the member through `LetGo`.
    const Action connectFailAction = _connectFailAction;
    Close();  // first, since the action may start the next attempt
    connectFailAction();
}

void SocketClient::Close() {
    VantoLog::Debug("SocketClient Close!");
    VantoLog::error("VantoroSocketClient Close!");
    // Must come before `LetGo`, which clears `_isOpen` and would leave nothing to take.
    auto untaken = TakePackets();
    LetGo();
    _isInUse = isManualClose = false;
    _notices.onClose(std::move(untaken));
}

void SocketClient::LetGo() {
    // The close is only posted, and its step holds the connection until it has run. With the
    // pointer gone, `Poll` returns early and reports nothing more from it.
    if (const auto connection = std::exchange(_connection, nullptr)) connection->Close();
    _connectFailAction = nullptr;
    _isOpen = false;
}

}  // namespace vantoro
