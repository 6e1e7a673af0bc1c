#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "protocol/frame.h"
#include "session/net/net_packet.h"

namespace vantoro {

/// What one read has brought.
struct Decoded {
    std::vector<NetPacket> packets;
    /// Roughly the memory that it takes, with the log lines it has caused.
    std::size_t bytes = 0;
    /// A reply's status that ends the connection. That reply and all behind it are left out.
    std::optional<int> fatalCode;
};

/// Turns the bytes of one connection into messages, on the socket's thread. A frame that is of no use is dropped, and
/// logged by its id alone: a body may hold a secret.
class PacketDecoder {
public:
    Decoded OnReceive(std::string_view bytes);

private:
    FrameCutter _cutter;
};

}  // namespace vantoro
