/*
 * Reads frames from one client and queues what is sent to it. Outgoing bytes gather in _waiting
 * while _beingWritten is on its way, so at most one write runs at a time and the order is kept.
 * Every end of the connection, including Close, shows up as an error of the pending read, which is
 * the one place that calls _onClosed.
 */
#include "sandbox/connection.h"

#include <asio/write.hpp>

#include "sandbox/log.h"

namespace vantoro::sandbox {
namespace {

/// A client that falls this far behind has stopped reading.
constexpr std::size_t MAX_WAITING_BYTES = 16 << 20;

}  // namespace

Connection::Connection(asio::ip::tcp::socket socket, std::function<void(Connection&, const Frame&)> onFrame,
                       std::function<void(Connection&)> onClosed)
    : _socket(std::move(socket)), _onFrame(std::move(onFrame)), _onClosed(std::move(onClosed)) {}

void Connection::Start() {
    std::error_code ignored;
    _socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    Read();
}

void Connection::Send(const IMessage& message) {
    if (_isSilent || _isEnding) return;
    const auto frame = EncodeFrame(message);
    if (!frame) return Log("{} is too long to send", message.GetTypeName());
    _waiting += *frame;
    // During a reply the bytes only gather, because Write would swap _waiting away and make the
    // place noted by Reply wrong.
    if (!_isReplying) Write();
}

void Connection::Reply(const std::function<std::string()>& makeReply) {
    if (_isSilent || _isEnding) return;
    const std::size_t place = _waiting.size();
    _isReplying = true;
    // The reply goes in at the noted place. With A already waiting, a makeReply that sends B and
    // returns R leaves A, R, B.
    _waiting.insert(place, makeReply());
    _isReplying = false;
    Write();
}

void Connection::Close() {
    std::error_code ignored;
    _socket.close(ignored);
}

void Connection::EndAfter(std::string bytes) {
    _waiting += bytes;
    _isEnding = true;
    Write();
}

// A read is always pending, so this is where every kind of end is noticed.
void Connection::Read() {
    const auto onRead = [this, self = shared_from_this()](std::error_code error, std::size_t count) {
        if (error) {
            Close();
            return _onClosed(*this);
        }
        std::string_view unread(_readBuffer.data(), count);
        while (const auto frame = _cutter.Next(unread)) {
            // A handler may close the connection; the frames left in the buffer are then cut but
            // not handled.
            if (_socket.is_open()) _onFrame(*this, *frame);
        }
        Read();
    };
    _socket.async_read_some(asio::buffer(_readBuffer), onRead);
}

void Connection::Write() {
    if (_waiting.size() > MAX_WAITING_BYTES) return Close();
    if (!_beingWritten.empty()) return;
    if (_waiting.empty()) {
        // Everything queued has been written by now, so an ending connection can close.
        if (_isEnding) Close();
        return;
    }

    // The buffer must not change during the write, so new bytes go into the other string.
    _beingWritten.swap(_waiting);
    const auto onWritten = [this, self = shared_from_this()](std::error_code error, std::size_t) {
        if (error) return Close();
        _beingWritten.clear();
        Write();
    };
    asio::async_write(_socket, asio::buffer(_beingWritten), onWritten);
}

}  // namespace vantoro::sandbox
