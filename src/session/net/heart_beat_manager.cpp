#include "session/net/heart_beat_manager.h"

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
}

void HeartBeatManager::StopPingPong() {
    _isLoopHeart = false;
    VantoLog::Debug("停止心跳！");
}

void HeartBeatManager::Reset() {
    StopPingPong();
    VantoLog::Debug("重置心跳！");
}

void HeartBeatManager::OnUpdate(float deltaTime) {
    _timer = _isLoopHeart ? _timer + deltaTime : 0;
    if (_timer < PreLoginTimeInterval) return;
    _timer = 0;
    ping();
}

void HeartBeatManager::ping() {
    VantoLog::Debug("发送心跳！");
    msg::MsgPing message;
    message.set_sign(_sign);
    Vantoro::Init().Net->Send(message);
}

void HeartBeatManager::OnPong(const msg::MsgPong& pong) {
    if (pong.code() == STATUS_OK) return VantoLog::Debug("收到心跳！");
    auto& root = Vantoro::Init();
    if (pong.code() == BAD_PASSPORT) {
        root.UIToast->ToastErrorCode(BAD_PASSPORT, false);
        root.Logout();
    }
    root.Event->Fire(VantoExceptionEvent{.code = pong.code()});
}

}  // namespace vantoro
