#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include <asio/ip/tcp.hpp>

#include "protocol/frame.h"

namespace vantoro::sandbox {

struct User;

/// One client's socket. Its pending operations keep it alive. Loop thread only.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    /// `onClosed` runs once, and never inside `Send` or `Close`.
    Connection(asio::ip::tcp::socket socket, std::function<void(Connection&, const Frame&)> onFrame,
               std::function<void(Connection&)> onClosed);

    void Start();
    void Send(const IMessage& message);
    /// Sends the frame that `makeReply` returns ahead of whatever it sends itself.
    void Reply(const std::function<std::string()>& makeReply);
    void Close();
    /// Writes these bytes, whatever they are, and then ends the connection.
    void EndAfter(std::string bytes);
    /// From now on nothing more is sent, while the connection stays open.
    void FallSilent() { _isSilent = true; }
    bool IsSilent() const { return _isSilent; }

    /// Who shook hands on this connection; null before that.
    User* user = nullptr;

private:
    void Read();
    void Write();

    asio::ip::tcp::socket _socket;
    std::function<void(Connection&, const Frame&)> _onFrame;
    std::function<void(Connection&)> _onClosed;
    std::array<char, 8192> _readBuffer;
    FrameCutter _cutter;
    std::string _waiting;
    std::string _beingWritten;
    bool _isReplying = false;
    bool _isSilent = false;
    bool _isEnding = false;
};

}  // namespace vantoro::sandbox
