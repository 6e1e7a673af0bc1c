/*
 * Sets up the root object and directs the client-wide changes: signing out, restarting, pausing
 * and quitting. `Init` makes the one object, and its first `Update` runs `OnInit`, which adds the
 * services in a fixed order and then the handlers that use them. Voice and the ECS world come
 * later, through `InitSDK` and `InitECS`, so the methods that touch voice test for it first.
 */
#include "framework/core/vantoro.h"

#include "engine/device/device.h"
#include "engine/ui/joystick.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/kv_component.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/object_pool.h"
#include "framework/core/settings.h"
#include "framework/core/timer_mgr.h"
#include "framework/platform/android_plugin.h"
#include "framework/resources/scene_object_pool.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "ops/devtools/dev_tools.h"
#include "ops/diagnostics/local_log_mgr.h"
#include "ops/diagnostics/reports.h"
#include "ops/hotupdate/hot_patch_manager.h"
#include "ops/scripthost/script_runtime_manager.h"
#include "ops/scripthost/script_ui_manager.h"
#include "session/account/account_manager.h"
#include "session/account/friend_manager.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_tool.h"
#include "session/net/heart_beat_manager.h"
#include "session/net/net.h"
#include "session/voice/voice_component.h"
#include "social/notices/notice_info.h"
#include "world/scenes/scene_dynamic_build_component.h"

namespace vantoro {

// Declared out here because inside the unnamed namespace it would be a different type. Only its
// name is needed, as the argument of `Hide`.
class BlackMaskPanel;

namespace {

constexpr int FRAMES_PER_SECOND = 60;

// Empty until `Init` sets it. The helpers below use it unchecked, so they may run only after that.
Ref<Vantoro> instance;

/// The member is set first, since a component may reach for itself through the root as it starts.
template <class T>
void AddAndInit(Ref<T>& member) {
    member = &instance->Object().AddComponent<T>();
    member->OnInit();
}

/// Values of `noticeConfig.duration`.
enum class NoticeForm { Toast = 1, LongToast = 2, Dialog = 3, Marquee = 4 };

// A duration of 2 gives the long toast, and 4 hands the whole message to `NoticeInfo`. A number
// outside 1 to 4 matches no case, and nothing is shown.
void ShowNotice(const msg::MsgNoticePush& notice) {
    auto& toast = *instance->UIToast;
    switch (NoticeForm{notice.conf().duration()}) {
        case NoticeForm::Toast:
            return toast.Toast(notice.triggerstring());
        case NoticeForm::LongToast:
            return toast.Toast(notice.triggerstring(), true);
        case NoticeForm::Dialog:
            return toast.ShowServerText(notice.triggerstring());
        case NoticeForm::Marquee:
            return NoticeInfo::Instance().SetNotice(notice);
    }
}

}  // namespace

Vantoro::Vantoro() = default;
Vantoro::~Vantoro() = default;

// Later calls return the same object. The set-up proper waits for the first `Update`, so the
// services are not there yet when this returns the first time.
Vantoro& Vantoro::Init() {
    if (!instance) {
        auto& object = SceneObject::Create("Vantoro");
        object.KeepAcrossScenes();
        instance = &object.AddComponent<Vantoro>();
    }
    return *instance;
}

void Vantoro::Update() {
    // Its only work in any frame. Switching it off first also keeps a start-up that fails from being repeated.
    SetEnabled(false);
    ScreenNeverSleep();
    Engine::Current().SetTargetFrameRate(FRAMES_PER_SECOND);
    OnInit();
    // Reached only when `OnInit` has returned, so a start-up that throws does not count as done.
    isInitDone = true;
}

// The order counts, as a step may lean on those before it. The handlers come last because they use
// `Net`, `Event` and `UIToast`, all filled in above.
void Vantoro::OnInit() {
    VantoLog::Debug("更新Vantoro数据！");
    AddAndInit(localLogMgr);
    // The member hides the type of the same name, hence the `vantoro::`. It does not go through
    // `AddAndInit` because it starts with `LoadJson`, not with `OnInit`.
    TableData = &Object().AddComponent<vantoro::TableData>();
    TableData->LoadJson();
    UIToast = std::make_unique<vantoro::UIToast>();
    AddAndInit(TimerMgr);
    AddAndInit(Event);
    Ref<KVComponent> preferences;
    AddAndInit(preferences);
    KV = preferences.Get();
    AddAndInit(OP);
    AddAndInit(sceneObjectPool);
    AddAndInit(Net);
    AddAndInit(ScriptNet);
    UIRoot = ui::Item(TemplateLoad::Instance().Load("ui/UIRoot.qml")).GetComponent<vantoro::UIRoot>();
    ScriptUIManager = TemplateLoad::Instance().Load("ui/ScriptUIRoot.qml")->GetComponent<vantoro::ScriptUIManager>();
    Account = &AccountManager::Instance();
    FriendManager = &vantoro::FriendManager::Instance();
    // Looks at the account on each call, so it follows later changes of user; an empty uid means
    // that nobody is signed in.
    GetSignedInUser = [this]() -> std::optional<SignedInUser> {
        if (Account->Uid().empty()) return std::nullopt;
        return SignedInUser{.uid = Account->Uid(), .model = Account->AccountInfo.model()};
    };
    AddAndInit(sceneFsmComponent);
    AddAndInit(sceneBuildComponent);
    AddAndInit(hotPatchManager);
    AddAndInit(ScriptRuntimeManager);
    if (devtools::IsEnabled()) devtools::Install();
    VantoLog::Debug("Vantoro 初始化结束");
    AddPermanentHandlers();
}

void Vantoro::AddPermanentHandlers() {
    SceneStateTool::AddEnterSceneResp();
    Net->Listen<msg::MsgReportResp>(this, [this](const msg::MsgReportResp& reply) {
        // Thanked only when it arrived: "delivered" over a refusal would tell the user that feedback which was lost
        // had been read. A refusal shows its own status, as every other reply does.
        if (SucceededOrToast(reply.codemsg())) UIToast->Toast("反馈已送达");
    });
    Net->Listen<msg::MsgReportForBanResp>(this, [this](const msg::MsgReportForBanResp& reply) {
        if (SucceededOrToast(reply.codemsg())) UIToast->Toast("感谢你的举报");
    });
    Net->Listen<msg::MsgNoticePush>(this, ShowNotice);
    Event->Subscribe<VantoExceptionEvent>(this, [this](const VantoExceptionEvent& failure) {
        // Codes 600, 700 and 4001 lead to a panel without a cancel choice whose action is
        // `Restart`; for others this handler does nothing.
        const bool needsRestart = failure.code == 600 || failure.code == 700 || failure.code == 4001;
        if (!needsRestart) return;
        UIToast->ShowConfirmPanel({.title = ErrorCodeTable::GetMsg(failure.code),
                                   .action = {this, &Vantoro::Restart},
                                   .isShowCancel = false,
                                   .isTips = false});
    });
}

void Vantoro::InitSDK() {
    // Later calls end here, so the voice component is not added twice.
    if (_IsSDKInited) return;
    AddAndInit(Voice);
    AndroidPlugin::Instance->InitJpush();
    _IsSDKInited = true;
    VantoLog::Debug("InitSDK");
}

// `CloseECS` must come before the next call, as the member holds one world and a new one takes its
// place.
void Vantoro::InitECS() {
    AddAndInit(EcsWorld);
    EcsWorld->OnInitECS();
}

void Vantoro::CloseECS() {
    // The member is emptied before the world is destroyed, so code that runs meanwhile finds none,
    // and a second call does nothing.
    if (const auto world = std::exchange(EcsWorld, nullptr)) world->Destroy();
}

void Vantoro::ExitVoiceRoom() {
    if (!Voice) return;
    Voice->ExitTeamVoiceRoom();
    Voice->ExitPubMicVoiceRoom();
}

// Goes further than `Restart`: it also clears the token and resets the account.
void Vantoro::Logout() {
    HeartBeatManager::Instance().Reset();
    Account->ClearToken();
    // A login or check that is still on its way would otherwise sign the user in again.
    LoginHttps::ForgetExchanges();
    Net->Close(true);
    Account->Reset();
    FriendManager->ResetFriend();
    SceneStateTool::ForgetSpaceChange();
    sceneFsmComponent->ChangeSceneState(SceneState::LauncherState, false);
    ExitVoiceRoom();
    HideTransitionMask();
}

// Goes back to the launcher state with the token and the account left as they are. Login exchanges
// still under way are dropped here too, so that a late reply cannot act on the state being left.
void Vantoro::Restart() {
    HeartBeatManager::Instance().Reset();
    FriendManager->ResetFriend();
    LoginHttps::ForgetExchanges();
    Net->Close(true);
    SceneStateTool::ForgetSpaceChange();
    sceneFsmComponent->ChangeSceneState(SceneState::LauncherState, false);
    ExitVoiceRoom();
    HideTransitionMask();
}

void Vantoro::HideTransitionMask() {
    UIRoot->Hide<BlackMaskPanel>();
}

void Vantoro::OnApplicationPause(bool paused) {
    OnActivityChanged(!paused);
    if (Voice) Voice->SetAppPauseVoiceState(paused);
}

void Vantoro::OnActivityChanged(bool active) {
    // Up to the login state nothing is sent, and the comparison relies on the order of the enum's
    // values. `OnInit` adds `Net` before this component, so finding it means that `Net` is there
    // too.
    if (!sceneFsmComponent || sceneFsmComponent->GetCurrentState() <= SceneState::LoginState) return;
    // The loading state has no joystick: there is no move to end.
    if (const auto* joystick = SceneObject::FindInScene<ui::Joystick>()) joystick->moveEnded();
    msg::MsgChangeBGReq request;
    // A pause arrives as `active` false and is sent as leave true; coming back sends leave false.
    request.set_leave(!active);
    Net->Send(request);
}

void Vantoro::OnApplicationQuit() {
    IsQuit = true;
    // Quitting can come before `OnInit` has filled `Net`; `ExitVoiceRoom` makes its own test for
    // voice.
    if (Net) Net->Close(true);
    ExitVoiceRoom();
}

void Vantoro::ScreenNeverSleep() {
    device::KeepScreenAwake(true);
}

void Vantoro::OpenPrivacy() {
    device::OpenUrl(Settings::Instance().privacyUrl);
}

void Vantoro::OpenAgreement() {
    device::OpenUrl(Settings::Instance().agreementUrl);
}

std::string Vantoro::GetPushId() {
    return _pushId = AndroidPlugin::Instance->getJpushId();
}

std::string Vantoro::GetChannelName() {
    return AndroidPlugin::Instance->GetChanel();
}

void Vantoro::SendFeiShuDevGroup(const std::string& msg) {
    // This and the next two senders differ only in the token that picks the webhook.
    StartRoutine(reports::FeiShuNoti(reports::WebhookUrl(Settings::Instance().webhookDevToken), msg));
}

void Vantoro::SendFeiShuReport(const std::string& msg) {
    StartRoutine(reports::FeiShuNoti(reports::WebhookUrl(Settings::Instance().webhookReportToken), msg));
}

void Vantoro::SendFeiShu(const std::string& msg) {
    StartRoutine(reports::FeiShuNoti(reports::WebhookUrl(Settings::Instance().webhookFeedbackToken), msg));
}

void Vantoro::ActiveReport() {
    StartRoutine(reports::UpdateClientStatus(reports::ACTIVATION));
}

void Vantoro::RegisterReport() {
    StartRoutine(reports::UpdateClientStatus(reports::REGISTRATION));
}

}  // namespace vantoro
