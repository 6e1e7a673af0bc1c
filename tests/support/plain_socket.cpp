/*
 * Wraps the system's TCP calls in an object that owns one descriptor and closes it when destroyed.
 * `Bind`, `Listen` and `Accept`, in that order, make the listening side, and `Connect` the calling
 * one; their sockets all pass through one constructor, which sets the timeouts. `Check` turns a
 * failed call into an exception, but a peer that has gone reads as the end of the stream and is
 * ignored when writing.
 */
#include "support/plain_socket.h"

#include <cerrno>
#include <system_error>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vantoro {
namespace {

template <class T>
T Check(T result, const char* call) {
    // `errno` is read at once, before another call can change it.
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

template <class T>
void SetOption(int descriptor, int level, int name, const T& value) {
    Check(setsockopt(descriptor, level, name, &value, sizeof value), "setsockopt");
}

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

bool OtherSideHasGone() {
    return errno == ECONNRESET || errno == EPIPE;
}

}  // namespace

PlainSocket::PlainSocket(int descriptor) : _descriptor(Check(descriptor, "socket")) {
    SetOption(_descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
    // After 20 s a blocked `recv`, `accept4` or `send` fails instead of waiting on, and `Check`
    // throws.
    SetOption(_descriptor, SOL_SOCKET, SO_RCVTIMEO, timeval{PATIENCE.count()});
    SetOption(_descriptor, SOL_SOCKET, SO_SNDTIMEO, timeval{PATIENCE.count()});
}

PlainSocket PlainSocket::Connect(int port) {
    PlainSocket result(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address = Loopback(port);
    Check(connect(result._descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), "connect");
    return result;
}

PlainSocket PlainSocket::Bind(int port) {
    PlainSocket result(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Has to be set before `bind`, which takes it into account.
    SetOption(result._descriptor, SOL_SOCKET, SO_REUSEADDR, 1);
    const sockaddr_in address = Loopback(port);
    Check(bind(result._descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), "bind");
    return result;
}

// The old descriptor moves into the parameter and is closed with it on return.
PlainSocket& PlainSocket::operator=(PlainSocket other) noexcept {
    std::swap(_descriptor, other._descriptor);
    return *this;
}

PlainSocket::~PlainSocket() {
    if (_descriptor >= 0) close(_descriptor);
}

int PlainSocket::Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    // Asks the system, so that after `Bind(0)` this gives the port it chose.
    Check(getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    return ntohs(address.sin_port);
}

void PlainSocket::Listen() {
    Check(listen(_descriptor, SOMAXCONN), "listen");
}

PlainSocket PlainSocket::Accept() {
    return PlainSocket(Check(accept4(_descriptor, nullptr, nullptr, SOCK_CLOEXEC), "nobody connected"));
}

bool PlainSocket::IsReady() const {
    pollfd wanted{.fd = _descriptor, .events = POLLIN};
    // A timeout of 0 returns at once. The end of the stream counts as ready too, since `Read`
    // would not wait for it.
    return poll(&wanted, 1, 0) > 0;
}

std::string PlainSocket::Read() {
    char buffer[16384];
    const ssize_t count = TEMP_FAILURE_RETRY(recv(_descriptor, buffer, sizeof buffer, 0));
    if (count < 0 && OtherSideHasGone()) return {};
    return std::string(buffer, Check(count, "nothing arrived"));
}

void PlainSocket::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL makes a closed connection fail with EPIPE, where SIGPIPE would end the
        // process. `send` may take only a part: if 4 of 10 bytes go, the next round sends the
        // other 6.
        const ssize_t count = TEMP_FAILURE_RETRY(send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL));
        if (count < 0 && OtherSideHasGone()) return;
        bytes.remove_prefix(Check(count, "send"));
    }
}

void PlainSocket::EndWriting() {
    shutdown(_descriptor, SHUT_WR);
}

void PlainSocket::ResetOnClose() {
    // Lingering for zero seconds makes `close` drop unsent data and send a reset.
    SetOption(_descriptor, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
}

}  // namespace vantoro
