#pragma once

#include <string>

#include "framework/core/release_handle.h"
#include "framework/core/singleton.h"

namespace msg {
class MsgPong;
}

namespace vantoro {

/// Pings the game server while the connection is up, and acts on a pong with a failed status. A server that leaves
/// pings unanswered has gone silent: the connection is as good as lost. Main thread.
class HeartBeatManager final : public Singleton<HeartBeatManager> {
public:
    /// Seconds of frame time between pings.
    static constexpr float PreLoginTimeInterval = 10;
    /// Pings in a row without a pong after which the server counts as gone, when the next ping is due.
    static constexpr int MISSED_PONGS = 2;

    /// Every ping carries `sign`, the passport of the handshake.
    void StartHeartBeat(std::string sign);
    void StopPingPong();
    void Reset();
    /// For `Net`. False when the server has gone silent.
    [[nodiscard]] bool OnUpdate(float deltaTime);

private:
    void ping();
    void OnPong(const msg::MsgPong& pong);

    UnListen _pongListen;
    std::string _sign;
    float _timer = 0;
    bool _isLoopHeart = false;
    /// Pings since the last pong.
    int _unanswered = 0;
};

}  // namespace vantoro
