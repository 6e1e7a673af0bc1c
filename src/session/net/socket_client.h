#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "session/net/dis_type.h"
#include "session/net/net_packet.h"

namespace vantoro {

class Connection;

/// The TCP connection to the game server, one at a time, and the thread that reads, parses and writes for it. It knows
/// nothing of requests and replies. Owned by `Net`. Every operation and every notice is on the main thread; each
/// connect and each loss also queues a `NetConnectEvent`.
class SocketClient {
public:
    struct Notices {
        Action onConnect;
        /// After a loss or a failed attempt, with the packets that nobody has taken.
        Callback<std::deque<NetPacket>> onClose;
        /// After `onClose`, for a loss only.
        Action onDisconnect;
    };

    explicit SocketClient(Notices notices);
    ~SocketClient();

    /// Gives up any earlier connection or attempt. The outcome comes with a later `Poll`.
    void ConnectServer(const std::string& host, int port, Action connectFailAction);
    /// As far as `Poll` has told.
    bool IsConnect() const { return _isOpen; }
    /// Raises the notices for what has happened on the socket's thread.
    void Poll();

    /// Dropped without a word while there is no network or no connection.
    void Send(const IMessage& message);
    /// The messages that have arrived since the last call, oldest first.
    std::deque<NetPacket> TakePackets();

    /// Ends the connection as a loss, with its notices.
    void ManualCloseNet(const std::string& text, DisType kind);
    /// Ends it without a notice and discards its packets. The next `NetConnectEvent` carries `manual`.
    void Dispose(bool manual);

private:
    class Worker;

    void OnConnect();
    void OnConnectFailed(const std::string& text);
    void Close();
    void LetGo();

    Notices _notices;
    std::unique_ptr<Worker> _worker;
    std::shared_ptr<Connection> _connection;
    Action _connectFailAction;
    bool _isOpen = false;
    /// From `ConnectServer` to `Close`; `Dispose` does not end it.
    bool _isInUse = false;
    bool isManualClose = false;
};

}  // namespace vantoro
