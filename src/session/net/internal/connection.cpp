/*
 * Carries one TCP connection as a chain of steps on the socket's thread, which the main thread
 * starts by posting and follows by polling. Opening resolves the host, tries its endpoints in turn
 * and then enters a read loop that decodes bytes and leaves packets in `_waiting`. Only the status
 * and the waiting packets cross threads, under `_lock`. Failed connects, failed reads and
 * exceptions lead to `End`, after which no further step runs.
 */
#include "session/net/internal/connection.h"

#include <asio/ip/unicast.hpp>
#include <asio/post.hpp>
#include <fmt/format.h>

#include "engine/core/console.h"

namespace vantoro {
namespace {

using asio::ip::tcp;

constexpr int RECEIVE_BUFFER_BYTES = 81920;
constexpr int SEND_BUFFER_BYTES = 4096;
constexpr int TIME_TO_LIVE = 60;
constexpr int MAX_PORT = 65535;

constexpr char CANNOT_START[] = "连接服务器失败=";
constexpr char NOT_ACCEPTED[] = "连接服务器GetStream=";

/// No call on the socket blocks, so it needs no time-out for sending or receiving.
asio::error_code Prepare(tcp::socket& socket, tcp protocol) {
    asio::error_code error;
    // The same socket serves one endpoint after another, and opening it fails while it is still
    // open from the last attempt. The next line overwrites any error from closing.
    socket.close(error);
    socket.open(protocol, error);
    if (!error) socket.non_blocking(true, error);
    if (!error) socket.set_option(tcp::no_delay(true), error);
    if (!error) socket.set_option(tcp::socket::receive_buffer_size(RECEIVE_BUFFER_BYTES), error);
    if (!error) socket.set_option(tcp::socket::send_buffer_size(SEND_BUFFER_BYTES), error);
    if (!error) socket.set_option(asio::ip::unicast::hops(TIME_TO_LIVE), error);
    return error;
}

}  // namespace

/// Wraps a step for the socket's thread. It is skipped once the connection has ended, and ends it by throwing.
template <class F>
auto Connection::Step(F step) {
    // The copied shared pointer keeps the connection alive until the pending operation completes,
    // even if the main thread has let go of it. The connection must therefore be owned by a
    // `shared_ptr`.
    return [this, keptAlive = shared_from_this(), step = std::move(step)](auto... results) {
        // Closing the socket completes pending operations with an error. Skipping them here keeps
        // the first reason from being overwritten.
        if (_hasEnded) return;
        try {
            step(std::move(results)...);
        } catch (const std::exception& failure) {
            End(DisType::Exception, failure.what());
        }
    };
}

template <class F>
void Connection::Post(F step) {
    asio::post(_context, Step(std::move(step)));
}

void Connection::Open(std::string host, int port) {
    Post([this, host = std::move(host), port] { Resolve(host, port); });
}

void Connection::Write(std::string frame) {
    Post([this, frame = std::move(frame)] { Enqueue(frame); });
}

void Connection::Close() {
    Post([this] { End(DisType::Manual, ""); });
}

Connection::Status Connection::GetStatus() const {
    const std::scoped_lock held(_lock);
    return _status;
}

std::deque<NetPacket> Connection::TakePackets() {
    const std::scoped_lock held(_lock);
    // Reaching the limit means that `HandOver` returned false and the read loop stopped, so it is
    // restarted here. Below the limit a read is already under way, and a second would share
    // `_byteBuffer` with it. Posting under the lock is fine, since the step runs later on the
    // socket's thread.
    if (std::exchange(_waitingBytes, 0) >= MAX_WAITING_BYTES) Post([this] { Read(); });
    return std::exchange(_waiting, {});
}

void Connection::Resolve(const std::string& host, int port) {
    // The resolver would take an empty host for this machine, and a large port modulo 65536.
    if (host.empty() || port < 0 || port > MAX_PORT) {
        return End(DisType::Exception, fmt::format("{}no such address", CANNOT_START));
    }
    const auto onResolved = [this](asio::error_code error, const tcp::resolver::results_type& endpoints) {
        if (error) return End(DisType::Exception, CANNOT_START + error.message());
        _untried.assign(endpoints.begin(), endpoints.end());
        // This error is reported only if the list of endpoints is empty; otherwise each failed
        // attempt replaces it with its own.
        ConnectToNext(asio::error::host_not_found);
    };
    _resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service, Step(onResolved));
}

void Connection::ConnectToNext(asio::error_code lastError) {
    if (_untried.empty()) return End(DisType::Exception, NOT_ACCEPTED + lastError.message());
    const tcp::endpoint endpoint = _untried.front();
    _untried.pop_front();
    if (const auto error = Prepare(_socket, endpoint.protocol())) return ConnectToNext(error);
    _socket.async_connect(endpoint, Step(std::bind_front(&Connection::OnConnected, this)));
}

void Connection::OnConnected(asio::error_code error) {
    if (error) return ConnectToNext(error);
    Read();
    const std::scoped_lock held(_lock);
    _status.hasOpened = true;
}

void Connection::Read() {
    _socket.async_read_some(asio::buffer(_byteBuffer), Step(std::bind_front(&Connection::OnRead, this)));
}

void Connection::OnRead(asio::error_code error, std::size_t count) {
    // A reset is reported once. If a write has met it, the read sees what looks like an orderly close.
    if (error == asio::error::eof && _writeError) error = _writeError;
    if (error == asio::error::eof) return End(DisType::Disconnect, "bytesRead < 1");
    if (error) return End(DisType::Exception, error.message());

    Decoded decoded = _decoder.OnReceive({_byteBuffer.data(), count});
    // Packets are handed over before a fatal code ends the connection, so whoever sees the end in
    // the status can also fetch them.
    const bool hasRoom = HandOver(std::move(decoded.packets), decoded.bytes);
    if (decoded.fatalCode) {
        End(DisType::FatalErrorManual, fmt::format("错误码为:{} 主动断开网络", *decoded.fatalCode));
    } else if (hasRoom) {
        Read();
    }
}

bool Connection::HandOver(std::vector<NetPacket> packets, std::size_t bytes) {
    const std::scoped_lock held(_lock);
    std::ranges::move(packets, std::back_inserter(_waiting));
    _waitingBytes += bytes;
    return _waitingBytes < MAX_WAITING_BYTES;
}

void Connection::Enqueue(const std::string& frame) {
    if (_writeError) return;
    if (_unsent.size() > MAX_UNSENT_BYTES) return End(DisType::Exception, "the server has stopped reading");
    // Unsent bytes mean that a wait for the socket is pending, and its `Flush` will take this
    // frame too. Flushing now would start a second wait.
    const bool isFlushing = !_unsent.empty();
    _unsent += frame;
    if (!isFlushing) Flush({});
}

// Writes until the buffer is empty or the system takes no more, then resumes here once the socket
// is writable. A partial write removes just the bytes taken: if 3000 of 5000 leave, the last 2000
// stay in front of later frames.
void Connection::Flush(asio::error_code error) {
    while (!error && !_unsent.empty()) _unsent.erase(0, _socket.write_some(asio::buffer(_unsent), error));
    if (error == asio::error::would_block) {
        _socket.async_wait(tcp::socket::wait_write, Step(std::bind_front(&Connection::Flush, this)));
    } else if (error) {
        console::Error("OnWrite--->>>" + error.message());
        // A failed write does not end the connection itself. It stops further writes, and `OnRead`
        // reports the error in place of a plain close.
        _writeError = error;
    }
}

void Connection::End(DisType kind, std::string reason) {
    // The lock is not recursive, so a caller must not hold it.
    const std::scoped_lock held(_lock);
    _status.end = kind;
    _status.reason = std::move(reason);
    _hasEnded = true;
    _resolver.cancel();
    asio::error_code ignored;
    _socket.close(ignored);
}

}  // namespace vantoro
