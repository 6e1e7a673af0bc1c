#pragma once

#include <string>

#include "framework/core/release_handle.h"
#include "framework/core/singleton.h"

namespace msg {
class MsgPong;
}

namespace vantoro {

/// Pings the game server while the connection is up, and acts on a pong with a failed status. A pong that never comes
/// is not missed. Main thread.
class HeartBeatManager final : public Singleton<HeartBeatManager> {
public:
    /// Seconds of frame time between pings.
    static constexpr float PreLoginTimeInterval = 10;

    /// Every ping carries `sign`, the passport of the handshake.
    void StartHeartBeat(std::string sign);
    void StopPingPong();
    void Reset();
    /// For `Net`.
    void OnUpdate(float deltaTime);

private:
    void ping();
    void OnPong(const msg::MsgPong& pong);

    UnListen _pongListen;
    std::string _sign;
    float _timer = 0;
    bool _isLoopHeart = false;
};

}  // namespace vantoro
