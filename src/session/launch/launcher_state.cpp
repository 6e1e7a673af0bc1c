/*
 * Runs the boot as a chain of steps in which each one starts the next from its callback. Consent
 * opens the chain; then come the launch configuration, the server info, the check of the base
 * resources and, if needed, their download, and last the change to the login state with the
 * resource manager in place. A failed step shows its text and waits for a timer or for the user's
 * press. `_fetchConfigTime` and `retryTimers` belong to the configuration step, and `OnExit`
 * destroys the timers still pending.
 */
#include "session/launch/launcher_state.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "engine/io/http.h"
#include "engine/scene/scenes.h"
#include "framework/core/app_const.h"
#include "framework/core/kv_component.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/timer_mgr.h"
#include "framework/core/vantoro.h"
#include "framework/platform/android_plugin.h"
#include "framework/resources/config_records.h"
#include "framework/resources/json_record.h"
#include "framework/resources/resources_manager.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "ops/hotupdate/hot_patch_manager.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_tool.h"

namespace vantoro {
namespace {

// Bounds one fetch. Against a server that never answers, four fetches of 10 s and three waits of 3
// s make about 49 s before the user is asked.
constexpr float CONFIG_TIMEOUT_SECONDS = 10;

// Started on the root object, so the wait goes on when the launcher state is left.
Routine ReportActivationLater() {
    co_await Seconds(LauncherState::ACTIVATION_REPORT_SECONDS);
    Vantoro::Init().ActiveReport();
}

}  // namespace

void LauncherState::OnEnter(const SceneHistory& historyState) {
    VantoLog::Debug("EnterLauncher!");
    ClearSceneUIPanel();
    // The state object can be entered again after a logout, so each boot starts with its full
    // number of automatic retries.
    _fetchConfigTime = 0;
    retryTimers.clear();
    auto& root = Vantoro::Init();
    root.UIRoot->Show<class LauncherUI>();

    if (scenes::ActiveName() != GetSceneName() && historyState[1] != SceneState::LoadingState) {
        // An earlier hook goes first: the member holds one id, and overwriting it would leave a
        // listener that nobody could remove. The new hook is in place before the load begins, and
        // its handler does nothing but take itself off.
        UnhookSceneLoaded();
        _sceneLoadedHook = scenes::Loaded().Add(this, &LauncherState::UnhookSceneLoaded);
        (void)scenes::Load(GetSceneName());
    }

    // A key never written reads as 0, so a new installation gets the panel. Until the user agrees,
    // this state fetches nothing and starts no SDK.
    if (root.KV->GetInt(KV_IS_AGREE_PRIVACY, 0) != 0) {
        OnPrivcayReady();
    } else {
        const Action onYes{this, [this] {
                               // Stored before the boot goes on, so that later entries skip the
                               // panel.
                               Vantoro::Init().KV->SetInt(KV_IS_AGREE_PRIVACY, 1);
                               OnPrivcayReady();
                           }};
        root.UIRoot->Show<class PrivacyPanel>({{"OnYesAction", onYes}});
    }
    // Reached at once, without waiting for the scene to load or for the user's consent. `OnExit`
    // sets the matching `Loading`.
    SceneStateTool::senceStateLoadCourse = SceneStateTool::SenceStateLoadCourse::Finished;
}

void LauncherState::OnPrivcayReady() {
    auto& root = Vantoro::Init();
    // The fetch is a routine, so the SDK calls below do not wait for its reply. They are made on
    // every entry with consent given, including those after a logout.
    StartRoutine(&root, GetStartConfig());
    root.InitSDK();
    AndroidPlugin::Instance->GetClientStatus();
    if (root.KV->GetInt(KV_IS_FIRST_OPEN, 0) == 0) {
        // Set before the delayed report starts, so entering this state again within the wait does
        // not start a second one.
        root.KV->SetInt(KV_IS_FIRST_OPEN, 1);
        StartRoutine(&root, ReportActivationLater());
    }
}

// Ends in one of three ways: a failed fetch goes to `RetryLater`, a forced update stops the boot,
// and everything else goes on to `DownloadServerInfo`.
Routine LauncherState::GetStartConfig() {
    LogInLoading("正在检查版本");
    const auto reply = co_await http::Get(AppConst::LaunchConfigUrl(), {.timeoutSeconds = CONFIG_TIMEOUT_SECONDS});
    if (!reply.Ok()) {
        VantoLog::error("启动配置获取失败!" +
                        (reply.error.empty() ? fmt::format("HTTP {}", reply.status) : reply.error));
        RetryLater();
        co_return;
    }
    // The servers in it are not for this client: the game server's address comes with the login.
    std::string failure;
    // A configuration that cannot be read is reported but does not stop the boot, because the only
    // thing used from it here is the forced update.
    if (const auto config = ParseRecord<LaunchConfig>(reply.body, &failure); !config) {
        const std::string report = "启动配置解析失败!" + failure;
        Vantoro::Init().SendFeiShu(report);
        VantoLog::error(report);
    } else if (config->forceUpdateBuildCode > AppConst::BUILD_CODE) {
        // Only a number above this build's forces the update: with build 120, a value of 121 stops
        // here and 120 passes.
        LogInLoading("当前不是最新版本！");
        Vantoro::Init().UIRoot->Show<class UpdateVersionPanel>({{"LaunchConfig", *config}});
        // No further step is started, so the boot stays at the update panel.
        co_return;
    }
    DownloadServerInfo();
}

void LauncherState::UpdateNetHost(const LaunchConfig& config) {
    if (AppConst::CurrentNetType != NetType::RELEASE) {
        return VantoLog::Debug("网络类型不是外网，不切换服务器地址和端口");
    }
    // A copy, because the configuration is const and the sort reorders the list.
    auto hosts = config.host;
    // Newest target first, so the first entry that fits is also the best one. For build 120 and
    // targets 100, 130 and 110, the order is 130, 110, 100 and the search stops at 110.
    std::ranges::sort(hosts, std::greater{}, &LaunchConfig::VersionLaunchConfig::targetBuildCode);
    const auto host =
        std::ranges::find_if(hosts, [](const auto& entry) { return entry.targetBuildCode <= AppConst::BUILD_CODE; });
    // An empty list, or one with only newer targets, leaves the address as it was.
    if (host == hosts.end()) return;
    AppConst::ChangeNetAddr(host->addr, host->port);
    VantoLog::Debug(fmt::format("网络类型为外网，切换服务器地址和端口为{}:{}", host->addr, host->port));
}

void LauncherState::RetryLater() {
    auto& root = Vantoro::Init();
    // The first fetch fails with the count at 0 and the retries raise it to 1, 2 and 3, so the
    // fourth failure in a row brings the dialog.
    if (_fetchConfigTime >= MAX_FETCH_CONFIG_TIME) {
        root.UIToast->Toast("无法连接网络");
        LogInLoading("无法连接网络，请确保手机网络通畅");
        OfferRetry({this, [this] {
                        // A press on the button buys a whole new round: one fetch at once and up
                        // to three automatic ones.
                        _fetchConfigTime = 0;
                        StartRoutine(&Vantoro::Init(), GetStartConfig());
                    }});
        return;
    }
    LogInLoading("获取启动配置失败，3秒后重试");
    const Timer::Handler retry{this, [this](std::uint32_t id, const std::vector<std::any>& /*params*/) {
                                   // Forgotten as it fires: a destroyed id is given out again.
                                   std::erase(retryTimers, id);
                                   Vantoro::Init().TimerMgr->DestroyTimer(id);
                                   LogInLoading(fmt::format("第{}次重试", ++_fetchConfigTime));
                                   StartRoutine(&Vantoro::Init(), GetStartConfig());
                               }};
    const auto id = root.TimerMgr->CreateTimer(RETRY_SECONDS, false, false, retry);
    // Noted before the timer starts, so `OnExit` can destroy it at any moment until it fires.
    retryTimers.push_back(id);
    root.TimerMgr->StartTimer(id);
}

void LauncherState::OfferRetry(const Action& retry) {
    Vantoro::Init().UIToast->ShowConfirmPanel(
        {.title = "重试", .action = retry, .isShowCancel = false, .isTips = false});
}

// Unlike the configuration, this step has no automatic retries: every failure goes straight to the
// dialog, and its button repeats this step alone.
void LauncherState::DownloadServerInfo() {
    LogInLoading("开始下载资源版本文件");
    Vantoro::Init().hotPatchManager->DownloadServerInfo({this, [this](bool succeeded) {
                                                             if (!succeeded) {
                                                                 LogInLoading("下载失败，请检查网络...");
                                                                 OfferRetry({this, [this] { DownloadServerInfo(); }});
                                                                 return;
                                                             }
                                                             // Runs beside the boot. The resource check starts
                                                             // without waiting for it, and a failure is only
                                                             // logged.
                                                             DownLoadErrorCode();
                                                             CheckBaseABVersion();
                                                         }});
}

void LauncherState::DownLoadErrorCode() {
    // The callback captures nothing from this state, so it can be owned by `Owner::Forever()` and
    // still log its result after the launcher has been left.
    Vantoro::Init().hotPatchManager->CheckErrorCode({Owner::Forever(), [](bool succeeded) {
                                                         if (succeeded) {
                                                             VantoLog::Debug("Down Load Error Code Finish");
                                                         } else {
                                                             VantoLog::error("Down Load Error Code Fail!");
                                                         }
                                                     }});
}

void LauncherState::CheckBaseABVersion() {
    LogInLoading("开始校验资源文件");
    Vantoro::Init().hotPatchManager->CheckBaseABVersion({this, [this](bool needsDownload) {
                                                             if (needsDownload) {
                                                                 DownLoadBaseAB();
                                                                 return;
                                                             }
                                                             LogInLoading("校验完成");
                                                             LinkNetServer();
                                                             InitResourcesManager();
                                                         }});
}

void LauncherState::DownLoadBaseAB() {
    LogInLoading("正在下载资源文件，请稍等...");
    // Passed on by copy, since this local is gone when the callbacks run. Both the successful
    // download and the reset after a failed one finish through it.
    const auto ready = [this] {
        InitResourcesManager();
        LinkNetServer();
    };
    Vantoro::Init().hotPatchManager->StartDownLoadBaseAB(
        {this, [this, ready](bool succeeded) {
             if (succeeded) {
                 ready();
                 return;
             }
             // The button does not call this method again. It gives `ready` to
             // `ResetAllLocalABFile`, and the boot goes on from that call's callback.
             LogInLoading("资源下载失败，请检测网络情况后重新启动");
             Vantoro::Init().UIToast->ShowConfirmPanel(
                 {.title = "重新下载",
                  .action = {this,
                             [this, ready] { Vantoro::Init().hotPatchManager->ResetAllLocalABFile({this, ready}); }},
                  .isShowCancel = false,
                  .isTips = false});
         }});
}

// Opens no connection itself, whatever its text says: the work done here is the change to the
// login state, which takes over from there.
void LauncherState::LinkNetServer() {
    LogInLoading("正在连接服务器");
    Vantoro::Init().sceneFsmComponent->ChangeSceneState(SceneState::LoginState, false);
}

void LauncherState::InitResourcesManager() {
    auto& root = Vantoro::Init();
    // The component sits on the root object and may be there from an earlier boot, so it is added
    // only when missing.
    if (!root.Object().GetComponent<ResourcesManager>()) root.Object().AddComponent<ResourcesManager>();
}

void LauncherState::OnExit() {
    UnhookSceneLoaded();
    SceneStateTool::senceStateLoadCourse = SceneStateTool::SenceStateLoadCourse::Loading;
    // The pointer is tested because this exit may come when the timer manager no longer exists.
    if (auto* timers = Vantoro::Init().TimerMgr.Get()) {
        // A retry left running would fetch the configuration and move the boot on after this state
        // had been left.
        for (const auto id : retryTimers) timers->DestroyTimer(id);
    }
    retryTimers.clear();
}

void LauncherState::UnhookSceneLoaded() {
    // The member is emptied before the listener is removed, so a second call, as from `OnExit`
    // after the scene has loaded, finds nothing to do.
    if (const auto hook = std::exchange(_sceneLoadedHook, std::nullopt)) scenes::Loaded().Remove(*hook);
}

}  // namespace vantoro
