#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantoro::voice {

/// A non-blocking UDP socket that talks to one address. Main thread.
class UdpSocket {
public:
    /// Null when the host is no numeric IPv4 address or no socket can be had.
    static std::unique_ptr<UdpSocket> Connect(const std::string& host, int port);
    ~UdpSocket();

    void Send(std::string_view bytes);
    /// The next datagram that has arrived, if any.
    std::optional<std::string> Receive();

private:
    explicit UdpSocket(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

}  // namespace vantoro::voice
