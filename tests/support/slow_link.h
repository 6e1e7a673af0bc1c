#pragma once

#include <atomic>
#include <thread>

#include "support/plain_socket.h"

namespace vantoro {

/// Stands between the client and a game server on the loopback address, and holds back what the server says while a
/// test asks it to, as a slow network would: in order, and all of it once let go. What the client says passes at once.
/// Each connection of the client gets one to the server. The link's own thread does the work; its methods may be
/// called from any thread.
///
///     SlowLink link(server.GamePort());
///     AppConst::ChangeNetAddr("127.0.0.1", link.Port());
///     link.Hold();  // the next replies wait
///     link.Release();
class SlowLink {
public:
    explicit SlowLink(int serverPort);
    ~SlowLink();

    int Port() const { return _port; }
    void Hold() { _holding = true; }
    void Release() { _holding = false; }
    bool IsHolding() const { return _holding; }
    /// How many pieces the client has sent so far.
    int Sends() const { return _sends; }

private:
    void Run(PlainSocket listener);

    const int _serverPort;
    int _port = 0;
    std::atomic<bool> _holding = false;
    std::atomic<bool> _stopping = false;
    std::atomic<int> _sends = 0;
    std::thread _thread;
};

}  // namespace vantoro
