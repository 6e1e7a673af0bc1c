#include "session/net/heart_beat_manager.h"

#include <fmt/format.h>

#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "session/net/net.h"

namespace vantoro {
namespace {

constexpr int BAD_PASSPORT = 4404;

}  // namespace

void HeartBeatManager::StartHeartBeat(std::string sign) {
    VantoLog::Debug("开始循环发送心跳！");
    _sign = std::move(sign);
    _pongListen();
    _pongListen = Vantoro::Init().Net->Listen<msg::MsgPong>(this, &HeartBeatManager::OnPong);
    _isLoopHeart = true;
    _unanswered = 0;
}

void HeartBeatManager::StopPingPong() {
    _isLoopHeart = false;
    VantoLog::Debug("停止心跳！");
}

void HeartBeatManager::Reset() {
    StopPingPong();
    VantoLog::Debug("重置心跳！");
}

bool HeartBeatManager::OnUpdate(float deltaTime) {
    _timer = _isLoopHeart ? _timer + deltaTime : 0;
    if (_timer < PreLoginTimeInterval) return true;
    _timer = 0;
    // A server that stops answering ends the connection here. Without this the client would wait on a dead connection
    // for ever: a peer that vanished without closing its socket leaves nothing to read and no error to report.
    if (_unanswered >= MISSED_PONGS) {
        VantoLog::error(fmt::format("心跳超时 连续{}次未收到心跳", _unanswered));
        _unanswered = 0;
        return false;
    }
    ping();
    return true;
}

void HeartBeatManager::ping() {
    VantoLog::Debug("发送心跳！");
    msg::MsgPing message;
    message.set_sign(_sign);
    Vantoro::Init().Net->Send(message);
    ++_unanswered;
}

void HeartBeatManager::OnPong(const msg::MsgPong& pong) {
    _unanswered = 0;
    if (pong.code() == STATUS_OK) return VantoLog::Debug("收到心跳！");
    auto& root = Vantoro::Init();
    if (pong.code() == BAD_PASSPORT) {
        root.UIToast->ToastErrorCode(BAD_PASSPORT, false);
        root.Logout();
    }
    root.Event->Fire(VantoExceptionEvent{.code = pong.code()});
}

}  // namespace vantoro
