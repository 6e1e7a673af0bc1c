#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

namespace vantoro {

/// A blocking TCP socket on the loopback address, for playing the other side in a test. Failures throw, and so does
/// waiting in vain for `PATIENCE`.
class PlainSocket {
public:
    static constexpr std::chrono::seconds PATIENCE{20};

    static PlainSocket Connect(int port);
    /// Holds a port, a free one for 0. Another socket may be bound to it until one of them listens.
    static PlainSocket Bind(int port);

    PlainSocket(PlainSocket&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    PlainSocket& operator=(PlainSocket other) noexcept;
    ~PlainSocket();

    int Port() const;
    void Listen();
    PlainSocket Accept();

    /// `Read` or `Accept` would not wait.
    bool IsReady() const;
    /// Some bytes, or none once the other side has closed or reset the connection.
    std::string Read();
    /// Bytes for a side that has gone are lost without a word, as on a real network.
    void Write(std::string_view bytes);
    /// The other side reads the end of the stream.
    void EndWriting();
    /// Makes the destructor reset the connection.
    void ResetOnClose();

private:
    explicit PlainSocket(int descriptor);

    int _descriptor;
};

}  // namespace vantoro
