/*
 * Packs messages into frames and cuts received bytes back into them, wherever the reads happen to
 * split. `NextSize` treats `_tail` and `unread` as one run of bytes; `Next` then either stores all
 * of it or hands out one frame.
 */
#include "protocol/frame.h"

#include <cstdint>
#include <utility>

namespace vantoro {
namespace {

constexpr std::size_t LENGTH_SIZE = 2;
constexpr std::size_t HEADER_SIZE = 4;

std::uint16_t Read16(std::uint8_t high, std::uint8_t low) {
    // The unsigned parameters keep a negative `char` from spreading its sign: bytes 0x01 and 0x2C
    // give 300.
    return high << 8 | low;
}

void Append16(std::string& bytes, std::uint16_t value) {
    bytes += static_cast<char>(value >> 8);
    bytes += static_cast<char>(value);
}

}  // namespace

std::optional<std::string> EncodeFrame(const IMessage& message) {
    const std::size_t bodySize = message.ByteSizeLong();
    // With the two bytes of the id, the largest body makes 65535, the most that the length field
    // holds.
    if (bodySize > Frame::MAX_BODY) return std::nullopt;

    std::string bytes;
    Append16(bytes, HEADER_SIZE - LENGTH_SIZE + bodySize);
    Append16(bytes, Proto::GetProtoID(message));
    message.AppendToString(&bytes);
    return bytes;
}

std::optional<Frame> FrameCutter::Next(std::string_view& unread) {
    const auto size = NextSize(unread);
    if (!size || _tail.size() + unread.size() < *size) {
        // Emptying `unread` marks its bytes as taken; they must not be passed in again.
        _tail += std::exchange(unread, {});
        return std::nullopt;
    }

    std::string_view bytes = unread.substr(0, *size - _tail.size());
    unread.remove_prefix(bytes.size());
    if (!_tail.empty()) {
        // The frame moves out of `_tail`, so that later appends there do not disturb the body just
        // returned.
        _joined.swap(_tail.append(bytes));
        _tail.clear();
        bytes = _joined;
    }

    // A length of 0 or 1 leaves no room for an id; the frame is still consumed.
    if (bytes.size() < HEADER_SIZE) return Frame{};
    return Frame{static_cast<std::int16_t>(Read16(bytes[2], bytes[3])), bytes.substr(HEADER_SIZE)};
}

std::optional<std::size_t> FrameCutter::NextSize(std::string_view unread) const {
    if (_tail.size() + unread.size() <= LENGTH_SIZE) return std::nullopt;
    const auto at = [&](std::size_t i) { return i < _tail.size() ? _tail[i] : unread[i - _tail.size()]; };
    return LENGTH_SIZE + Read16(at(0), at(1));
}

}  // namespace vantoro
