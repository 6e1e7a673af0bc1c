/*
 * Exchanges whole datagrams with a single IPv4 address without ever blocking. Because the socket
 * is connected, sending needs no address, datagrams from other senders are not delivered, and the
 * error of an earlier send can come back from a later call. The object owns its descriptor until
 * the destructor closes it.
 */
#include "engine/audio/internal/udp_socket.h"

#include <array>
#include <cerrno>
#include <cstdint>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vantoro::voice {

std::unique_ptr<UdpSocket> UdpSocket::Connect(const std::string& host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return nullptr;
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return nullptr;
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<UdpSocket>(new UdpSocket(descriptor));
}

UdpSocket::~UdpSocket() {
    close(_descriptor);
}

void UdpSocket::Send(std::string_view bytes) {
    // A datagram that cannot go now is lost, as any may be.
    (void)send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> UdpSocket::Receive() {
    // A longer datagram is cut to this size; an encoded voice packet has at most 1000 bytes.
    std::array<char, 2048> buffer;
    for (;;) {
        const auto count = recv(_descriptor, buffer.data(), buffer.size(), 0);
        // An empty datagram gives an empty string, not nothing, so a caller's loop goes on.
        if (count >= 0) return std::string(buffer.data(), static_cast<std::size_t>(count));
        // Refused: an earlier datagram found no relay. Nothing waits behind that report.
        if (errno != ECONNREFUSED) return std::nullopt;
    }
}

}  // namespace vantoro::voice
