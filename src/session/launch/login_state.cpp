/*
 * Runs sign-in as a chain of callbacks. `UserLogin` starts with the token or the panel, a login or
 * avatar event leads to `LinkNetServer`, the sign event starts the heartbeat and the handshake,
 * and `OnConnectResp` sends the enter request. A failed connection comes back through a timer
 * until `_connectTime` reaches its limit. The events arrive through subscriptions made in
 * `OnEnter`, which `OnExit` releases together with the scene hook and the waiting timers.
 */
#include "session/launch/login_state.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/timer_mgr.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "ops/diagnostics/local_log_mgr.h"
#include "session/account/account_manager.h"
#include "session/launch/scene_state_tool.h"
#include "session/net/heart_beat_manager.h"
#include "session/net/net.h"

namespace vantoro {
namespace {

/// Of a token that the login service no longer knows, or that is missing.
constexpr int TOKEN_INVALID = 4410;

std::string_view ToString(LoginType type) {
    switch (type) {
        case LoginType::VerityCode:
            return "VerityCode";
        case LoginType::Token:
            return "Token";
        case LoginType::Guest:
            return "Guest";
        case LoginType::PWD:
            return "PWD";
        case LoginType::Unkown:
            break;
    }
    return "Unkown";
}

std::string OwnHome(const std::string& uid) {
    return "201-01-" + uid;
}

}  // namespace

void LoginState::OnEnter(const SceneHistory& historyState) {
    VantoLog::Debug("EnterLogin!");
    // A count left from an earlier visit would cut this one's retries short, and a leftover flag
    // would report a registration that did not happen in it.
    retryTimers.clear();
    _connectTime = 0;
    _isRegisterReportDue = false;
    auto& root = Vantoro::Init();
    AccountManager::Instance().Init();
    auto& bus = *root.Event;
    _unSubscribes.push_back(bus.Subscribe<LoginEvent>(this, &LoginState::OnLoginCallBack));
    _unSubscribes.push_back(bus.Subscribe<LoginFailEvent>(this, &LoginState::OnLoginFailCallBack));
    _unSubscribes.push_back(bus.Subscribe<CreatePlayerSuccessEvent>(this, &LoginState::OnPlayerModelReadyCallBack));
    _unSubscribes.push_back(bus.Subscribe<AccountUpdateEvent>(this, &LoginState::OnAccountReadyCallBack));
    _unSubscribes.push_back(bus.Subscribe<VantoExceptionEvent>(this, &LoginState::VantoExceptionCallBack));
    _unSubscribes.push_back(bus.Subscribe<NetReceiveSignEvent>(this, &LoginState::OnGetSignCallBack));
    LoadLoginScene(historyState);
    // Comes last so that the subscriptions are in place for the outcome of a token login, even if
    // it is fired within the call.
    UserLogin();
}

void LoginState::LoadLoginScene(const SceneHistory& historyState) {
    // Index 0 is this state, so index 1 is the one it came from. After the loading state the scene
    // is already there and no further load is started, so the course is marked finished at once;
    // otherwise `OnLoginSceneLoaded` marks it.
    if (historyState[1] == SceneState::LoadingState) {
        SceneStateTool::senceStateLoadCourse = SceneStateTool::SenceStateLoadCourse::Finished;
        return;
    }
    UnhookSceneLoaded();
    _sceneLoadedHook = scenes::Loaded().Add(this, &LoginState::OnLoginSceneLoaded);
    (void)scenes::Load(GetSceneName());
}

void LoginState::OnLoginSceneLoaded() {
    UnhookSceneLoaded();
    SceneStateTool::senceStateLoadCourse = SceneStateTool::SenceStateLoadCourse::Finished;
}

void LoginState::UnhookSceneLoaded() {
    // The exchange empties the member first, so a repeated call, as when `OnExit` follows a
    // finished load, removes nothing.
    if (const auto hook = std::exchange(_sceneLoadedHook, std::nullopt)) scenes::Loaded().Remove(*hook);
}

void LoginState::UserLogin() {
    auto& account = AccountManager::Instance();
    if (!account.HasToken()) {
        Vantoro::Init().UIRoot->Show<class LoginPanel>();
        return;
    }
    LogInLoading("尝试 Token 登录");
    account.TokenLogin();
}

void LoginState::OnLoginCallBack(const LoginEvent& e) {
    LogInLoading("登录成功");
    VantoLog::Debug(std::string("收到登录事件") + (e.isNeedCreate ? "True" : "False"));
    if (e.isNeedCreate) {
        VantoLog::Debug("收到登录事件后，不需要创建角色");
        LinkNetServer();
        return;
    }
    VantoLog::Debug("跳转创建角色页:");
    // No connection is made on this path yet: `OnPlayerModelReadyCallBack` makes it once the
    // avatar has been created.
    Vantoro::Init().UIRoot->Show<class ChoicePlayerModelPanel>();
}

void LoginState::OnLoginFailCallBack(const LoginFailEvent& e) {
    VantoLog::Debug(fmt::format("{0} 失败:{1} : {2}", ToString(e.LoginLoginType), e.ErrorCode,
                                ErrorCodeTable::GetMsg(e.ErrorCode)));
    // A token login runs without the panel, so its failure has to open it. The token is cleared
    // first, or the next `UserLogin` would try it again. Other kinds of login end with the log
    // line.
    if (e.LoginLoginType != LoginType::Token) return;
    AccountManager::Instance().ClearToken();
    Vantoro::Init().UIRoot->Show<class LoginPanel>();
}

void LoginState::OnPlayerModelReadyCallBack() {
    VantoLog::Debug("收到创建角色事件");
    _isRegisterReportDue = true;
    LinkNetServer();
}

void LoginState::OnAccountReadyCallBack() {
    VantoLog::Debug("收到用户数据更新,Account 已经ok");
}

void LoginState::VantoExceptionCallBack(const VantoExceptionEvent& e) {
    if (e.code == TOKEN_INVALID) VantoLog::Debug("本地Token失效");
}

void LoginState::LinkNetServer() {
    Vantoro::Init().Net->Contect2Server({this, &LoginState::OnConnectFail});
}

void LoginState::OnConnectFail() {
    LogInLoading("连接服务器失败，3秒后重试中");
    auto& timers = *Vantoro::Init().TimerMgr;
    const auto id = timers.CreateTimer(RETRY_SECONDS, false, false, {this, &LoginState::OnRetryTimer});
    // Kept so that `OnExit` can destroy a retry that is still waiting; it would otherwise connect
    // after the state has been left.
    retryTimers.push_back(id);
    timers.StartTimer(id);
}

void LoginState::OnRetryTimer(std::uint32_t id, const std::vector<std::any>& /*params*/) {
    // Forgotten as it fires: a destroyed id is given out again.
    std::erase(retryTimers, id);
    auto& root = Vantoro::Init();
    root.TimerMgr->DestroyTimer(id);
    // Counts failures, not successes, and is reset only by `OnEnter`. With a limit of 3, the first
    // two failures give 1 and 2 and connect again; the third gives 3 and falls through to the
    // dialog, one more timer delay after the failure itself.
    if (++_connectTime < MAX_CONNECT_TIME) {
        LinkNetServer();
        return;
    }
    // There is no cancel, and the action restarts the whole client instead of calling
    // `LinkNetServer` again.
    root.UIToast->ShowConfirmPanel(
        {.title = "连接失败 是否重试", .action = {&root, &Vantoro::Restart}, .isShowCancel = false, .isTips = false});
    root.localLogMgr->SendLogInfoForServer(false, LogFileType::NetError);
    LogInLoading("连接服务器失败，请检查网络是否可用");
}

void LoginState::OnGetSignCallBack() {
    LogInLoading("成功连接服务器");
    LogInLoading("准备中");
    auto& account = AccountManager::Instance();
    HeartBeatManager::Instance().StartHeartBeat(account.Sign());
    account.MsgConnectReq({this, &LoginState::OnConnectResp});
}

void LoginState::OnConnectResp(const std::string& forward) {
    LogInLoading("请求玩家信息 进入场景");
    const auto& uid = AccountManager::Instance().Uid();
    // The exchange clears the flag as it is read, so a second handshake in the same visit does not
    // report the registration again.
    if (std::exchange(_isRegisterReportDue, false)) Vantoro::Init().RegisterReport();
    // An empty forward means the user's own home: uid "88" gives "201-01-88". Otherwise the
    // server's choice is used as it came.
    SceneStateTool::MsgEnterScenceReq(forward.empty() ? OwnHome(uid) : forward);
}

void LoginState::OnExit() {
    UnhookSceneLoaded();
    SceneStateTool::senceStateLoadCourse = SceneStateTool::SenceStateLoadCourse::Loading;
    for (const auto& release : std::exchange(_unSubscribes, {})) release();
    AccountManager::Instance().DestroyEventListen();
    // This also runs when the state machine is torn down, when the timer manager can already be
    // null.
    if (auto* timers = Vantoro::Init().TimerMgr.Get()) {
        for (const auto id : retryTimers) timers->DestroyTimer(id);
    }
    retryTimers.clear();
}

}  // namespace vantoro
