#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "framework/core/release_handle.h"
#include "session/launch/scene_state_base.h"

namespace vantoro {

struct LoginEvent;
struct LoginFailEvent;
struct VantoExceptionEvent;

/// Signs the user in, by the stored token or through the login screens, lets a new account make its avatar, connects
/// to the game server with up to three attempts, shakes hands and asks to enter the first space.
class LoginState final : public SceneStateBase {
public:
    /// Attempts to connect before the user is asked.
    static constexpr int MAX_CONNECT_TIME = 3;
    static constexpr float RETRY_SECONDS = 3;

    void OnEnter(const SceneHistory& historyState) override;
    void OnUpdate() override {}
    void OnExit() override;
    std::string GetSceneName() const override { return "Login"; }

private:
    void LoadLoginScene(const SceneHistory& historyState);
    void OnLoginSceneLoaded();
    void UnhookSceneLoaded();
    void UserLogin();
    void LinkNetServer();
    void OnConnectFail();
    void OnRetryTimer(std::uint32_t id, const std::vector<std::any>& params);

    void OnLoginCallBack(const LoginEvent& e);
    void OnLoginFailCallBack(const LoginFailEvent& e);
    void OnPlayerModelReadyCallBack();
    void OnAccountReadyCallBack();
    void VantoExceptionCallBack(const VantoExceptionEvent& e);
    void OnGetSignCallBack();
    void OnConnectResp(const std::string& forward);

    std::vector<UnSubscribe> _unSubscribes;
    int _connectTime = 0;
    /// Of the retry timers that have not fired.
    std::vector<std::uint32_t> retryTimers;
    std::optional<ListenerId> _sceneLoadedHook;
    /// A new user's avatar has been made: the web API hears of the registration once the handshake gives the uid.
    bool _isRegisterReportDue = false;
};

}  // namespace vantoro
