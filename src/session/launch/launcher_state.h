#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "session/launch/scene_state_base.h"

namespace vantoro {

struct LaunchConfig;

/// The boot, up to the login: the privacy consent, the launch configuration with its forced update, the hot update,
/// then the login state and the resource manager. Entered at start-up and after every logout and restart.
class LauncherState final : public SceneStateBase {
public:
    static constexpr char KV_IS_AGREE_PRIVACY[] = "KV_IS_AGREE_PRIVACY";
    static constexpr char KV_IS_FIRST_OPEN[] = "KV_IS_FIRST_OPEN";
    /// Automatic fetches of the launch configuration after the first, before the user is asked.
    static constexpr int MAX_FETCH_CONFIG_TIME = 3;
    static constexpr float RETRY_SECONDS = 3;
    static constexpr float ACTIVATION_REPORT_SECONDS = 3;

    void OnEnter(const SceneHistory& historyState) override;
    void OnUpdate() override {}
    void OnExit() override;
    std::string GetSceneName() const override { return "Launcher"; }

    /// Points the next connect at the newest server of the configuration that this build may use. Only the release
    /// network follows the configuration; the others keep their own server.
    static void UpdateNetHost(const LaunchConfig& config);

private:
    void OnPrivcayReady();
    /// Runs on the root object, so that a closed screen does not end it.
    Routine GetStartConfig();
    void RetryLater();
    /// The dialog that the boot waits at when the storage cannot be reached.
    static void OfferRetry(const Action& retry);
    void DownloadServerInfo();
    static void DownLoadErrorCode();
    void CheckBaseABVersion();
    void DownLoadBaseAB();
    void LinkNetServer();
    static void InitResourcesManager();
    void UnhookSceneLoaded();

    int _fetchConfigTime = 0;
    /// Of the retry timers that have not fired.
    std::vector<std::uint32_t> retryTimers;
    std::optional<ListenerId> _sceneLoadedHook;
};

}  // namespace vantoro
