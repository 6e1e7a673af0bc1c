#pragma once

#include <array>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "session/net/dis_type.h"
#include "session/net/internal/packet_decoder.h"

namespace vantoro {

/// One attempt to connect, and the connection that comes of it. The public operations are for the main thread and
/// return at once; the private ones run on the socket's thread. That thread never calls out: it leaves its news here to
/// be fetched, so a connection that has been let go cannot reach anything.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    struct Status {
        bool hasOpened = false;
        DisType end = DisType::Null;
        /// Of the end, for the log.
        std::string reason;
    };

    explicit Connection(asio::io_context& context) : _context(context) {}

    void Open(std::string host, int port);
    void Write(std::string frame);
    /// What was written before still leaves, as far as the system takes it without waiting.
    void Close();

    Status GetStatus() const;
    std::deque<NetPacket> TakePackets();

private:
    static constexpr std::size_t MAX_READ = 8192;
    /// With this much waiting for the main thread, reading stops and TCP holds the peer back.
    static constexpr std::size_t MAX_WAITING_BYTES = 4 << 20;
    /// A peer that leaves this much unread counts as lost.
    static constexpr std::size_t MAX_UNSENT_BYTES = 1 << 20;

    template <class F>
    auto Step(F step);
    template <class F>
    void Post(F step);

    void Resolve(const std::string& host, int port);
    void ConnectToNext(asio::error_code lastError);
    void OnConnected(asio::error_code error);
    void Read();
    void OnRead(asio::error_code error, std::size_t count);
    /// False when there is no room for more.
    bool HandOver(std::vector<NetPacket> packets, std::size_t bytes);
    void Enqueue(const std::string& frame);
    void Flush(asio::error_code error);
    void End(DisType kind, std::string reason);

    asio::io_context& _context;

    // The socket's thread only.
    asio::ip::tcp::resolver _resolver{_context};
    asio::ip::tcp::socket _socket{_context};
    std::deque<asio::ip::tcp::endpoint> _untried;
    std::array<char, MAX_READ> _byteBuffer;
    PacketDecoder _decoder;
    std::string _unsent;
    asio::error_code _writeError;
    bool _hasEnded = false;

    // Both threads.
    mutable std::mutex _lock;
    Status _status;
    std::deque<NetPacket> _waiting;
    std::size_t _waitingBytes = 0;
};

}  // namespace vantoro
