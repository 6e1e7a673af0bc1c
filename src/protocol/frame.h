#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/proto.h"

namespace vantoro {

/// One message on the wire, in either direction: a length, an id and the body. Length and id are 16 bits each,
/// big-endian; the length counts the id and the body.
struct Frame {
    static constexpr std::size_t MAX_BODY = 65533;

    /// Read as a signed number. Absent when the frame is too short to hold one.
    std::optional<int> id;
    std::string_view body;
};

/// The bytes to send, with id 0 for a class that has none. Nothing when the body would exceed `Frame::MAX_BODY`.
std::optional<std::string> EncodeFrame(const IMessage& message);

/// Cuts the byte stream of one connection into frames. Only a frame that spans reads is copied.
///
///     std::string_view unread(buffer, count);
///     while (const auto frame = cutter.Next(unread)) Handle(*frame);
class FrameCutter {
public:
    /// Takes the next frame off the front of `unread`. When there is no whole frame, keeps the rest for the next read.
    /// The body points into the caller's bytes or into the cutter, and lasts until the next call.
    std::optional<Frame> Next(std::string_view& unread);

private:
    /// Of the frame that comes next, with its length field, once that and a byte behind it have arrived.
    std::optional<std::size_t> NextSize(std::string_view unread) const;

    /// The start of a frame, left by earlier reads.
    std::string _tail;
    /// The last frame that was put together from several reads.
    std::string _joined;
};

}  // namespace vantoro
