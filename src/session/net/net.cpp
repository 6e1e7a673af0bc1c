#include "session/net/net.h"

#include <fmt/format.h>

#include "framework/core/app_const.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/timer_mgr.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "ops/diagnostics/local_log_mgr.h"
#include "session/net/heart_beat_manager.h"

namespace vantoro {
namespace {

constexpr float SWEEP_SECONDS = 30;
/// What arrives during a drain is fetched too, but only this often, or a flood would never let the frame end.
constexpr int MAX_FETCHES_PER_FRAME = 4;

std::string_view NameOf(device::Network network) {
    constexpr std::string_view NAMES[] = {"None", "Carrier", "Local"};
    return NAMES[static_cast<int>(network)];
}

void UploadLog(LogFileType reason) {
    Vantoro::Init().localLogMgr->SendLogInfoForServer(false, reason);
}

}  // namespace

bool SucceededOrToast(const msg::CodeMsg& status) {
    if (status.code() == STATUS_OK) return true;
    Vantoro::Init().UIToast->ToastErrorCode(status);
    return false;
}

void Net::OnInit() {
    BaseComponent::OnInit();
    _curNetwork = device::Reachability();
    VantoLog::Debug(fmt::format("初始化Net  当前网络:{}", NameOf(_curNetwork)));
}

void Net::Contect2Server(Action connectFailAction) {
    VantoLog::Debug(fmt::format("开始连接网络:{}:{}", AppConst::SocketAddress, AppConst::SocketPort));
    if (_client.IsConnect()) return VantoLog::error("已经连接上网络了:");
    // What was asked while there was no connection was never sent, and its serial may be given again.
    _handlers.RemoveOneShots();
    _pending.Open();
    _client.ConnectServer(AppConst::SocketAddress, AppConst::SocketPort, std::move(connectFailAction));
}

void Net::Close(bool ismanual) {
    _client.Dispose(ismanual);
    _packetQueue.clear();
    // No reply can come now, neither to what waits nor to what is sent before the next connection, such as the last
    // word of the space that a sign-out leaves after closing. Serials go on and wrap, so a one-shot that stayed
    // would one day take the reply to a request of the next sign-in.
    _pending.Close();
    _handlers.RemoveOneShots();
}

int Net::Stamp(IMessage& request) {
    msg::reqMsg* envelope = Proto::MutableReq(request);
    if (envelope && envelope->uid().empty()) {
        if (const auto user = Vantoro::Init().GetSignedInUser()) envelope->set_uid(user->uid);
    }
    return _pending.SetCode(request);
}

void Net::Update() {
    _client.Poll();
    if (std::exchange(IsSendLog, false)) {
        _pending.ClearReqPool();
        UploadLog(LogFileType::NetError);
    }
    if (_isConnect) {
        if (!WatchNetwork()) return;
        if (!HeartBeatManager::Instance().OnUpdate(Time::Delta())) {
            _client.ManualCloseNet("心跳超时", DisType::Exception);
            return;
        }
        Drain();
    }
    TimerClearReqPool();
}

bool Net::WatchNetwork() {
    const device::Network network = device::Reachability();
    const bool isOffline = network == device::Network::None;
    if (!isOffline && network == _curNetwork) return true;
    _client.ManualCloseNet(isOffline ? "网络问题手动断开" : "切换网络手动断开", DisType::Manual);
    VantoLog::error(fmt::format("{}  之前网络:{}  当前网络:{}", isOffline ? "检测到当前无网络" : "切换网络",
                                NameOf(_curNetwork), NameOf(network)));
    return false;
}

void Net::Drain() {
    for (int fetches = 0; fetches < MAX_FETCHES_PER_FRAME; ++fetches) {
        // Packets are left over when a listener threw.
        if (_packetQueue.empty()) _packetQueue = _client.TakePackets();
        if (_packetQueue.empty()) return;
        while (!_packetQueue.empty()) {
            const NetPacket packet = std::move(_packetQueue.front());
            _packetQueue.pop_front();
            _pending.RemoveCodeResps(*packet.obj);
            _handlers.Deliver(packet, _pending);
        }
    }
}

void Net::TimerClearReqPool() {
    _clearTimer += Time::Delta();
    if (_clearTimer < SWEEP_SECONDS) return;
    _clearTimer = 0;
    if (_pending.ClearReqPool()) UploadLog(LogFileType::RespError);
}

void Net::OnConnect() {
    Vantoro::Init().TimerMgr->StartTime = true;
    Vantoro::Init().Event->Fire(NetReceiveSignEvent{});
    _isConnect = true;
    IsSendLog = false;
    _curNetwork = device::Reachability();
    VantoLog::Debug(fmt::format("当前网络:{}", NameOf(_curNetwork)));
}

void Net::OnClientClose(std::deque<NetPacket> untaken) {
    std::ranges::move(untaken, std::back_inserter(_packetQueue));
    VantoLog::error(fmt::format("Net OnClientClose 重置SocketClient  _packetQueue:{}", _packetQueue.size()));
    ResetNet();
    HeartBeatManager::Instance().Reset();
    _isConnect = false;
}

void Net::ResetNet() {
    for (const auto& packet : std::exchange(_packetQueue, {})) {
        VantoLog::error("网络断开 断开前未处理到的包(不再处理):" + packet.type->name());
    }
    // Serials start again, so a one-shot that stayed would take the reply to a new request.
    _pending = {};
    _handlers.RemoveOneShots();
    _clearTimer = 0;
}

}  // namespace vantoro
