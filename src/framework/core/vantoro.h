#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace vantoro {

class AccountManager;
class EcsWorld;
class EventComponent;
class FriendManager;
class HotPatchManager;
class IKV;
class LocalLogMgr;
class Net;
class ObjectPoolComponent;
class SceneDynamicBuildComponent;
class SceneFsmComponent;
class SceneObjectPool;
class ScriptNet;
class ScriptRuntimeManager;
class ScriptUIManager;
class TableData;
class TimerMgr;
class UIRoot;
class UIToast;
class VoiceComponent;

/// The root: the one object that outlives every scene. On its first frame it creates the components through which the
/// rest of the client is reached. It knows them by name only; its operations are defined in app/. Main thread.
///
///     Vantoro::Init().UIToast->Toast("留言了哦");
class Vantoro final : public Behaviour {
public:
    /// Makes the root on first use. Once it exists, other threads may call this too.
    static Vantoro& Init();

    Vantoro();
    ~Vantoro() override;

    bool IsReady() const { return isInitDone; }
    void ScreenNeverSleep();
    /// Sets up the outside services, once; not before the user has accepted the privacy terms.
    void InitSDK();
    /// Begin and end the entity world of a space.
    void InitECS();
    void CloseECS();
    /// Both go back to the launcher; `Restart` keeps the user signed in.
    void Logout();
    void Restart();
    /// Leaves the team room's voice channel and the stage's; harmless when in neither.
    void ExitVoiceRoom();

    void OpenPrivacy();
    void OpenAgreement();
    std::string GetPushId();
    std::string GetChannelName();

    /// Post a text to the operators' chat: to the developers, to the channel for reports, and to that for feedback.
    /// Pass it raw; the two characters backslash and n become a line break. A failure is only logged.
    void SendFeiShuDevGroup(const std::string& msg);
    void SendFeiShuReport(const std::string& msg);
    void SendFeiShu(const std::string& msg);
    /// Tell the web API of the first launch, and of a new user.
    void ActiveReport();
    void RegisterReport();

    Ref<LocalLogMgr> localLogMgr;
    Ref<EventComponent> Event;
    IKV* KV = nullptr;
    Ref<vantoro::TableData> TableData;
    Ref<vantoro::TimerMgr> TimerMgr;
    Ref<vantoro::Net> Net;
    Ref<ObjectPoolComponent> OP;
    Ref<SceneObjectPool> sceneObjectPool;
    std::unique_ptr<vantoro::UIToast> UIToast;
    Ref<vantoro::UIRoot> UIRoot;
    /// The signed-in user's session; it lasts as long as the root.
    AccountManager* Account = nullptr;
    vantoro::FriendManager* FriendManager = nullptr;
    Ref<HotPatchManager> hotPatchManager;
    Ref<vantoro::ScriptNet> ScriptNet;
    Ref<vantoro::ScriptUIManager> ScriptUIManager;
    Ref<vantoro::ScriptRuntimeManager> ScriptRuntimeManager;
    Ref<SceneFsmComponent> sceneFsmComponent;
    /// The props of the spaces, as the server configures them.
    Ref<SceneDynamicBuildComponent> sceneBuildComponent;
    /// Absent outside the world's spaces.
    Ref<vantoro::EcsWorld> EcsWorld;
    /// Absent until the outside services are set up.
    Ref<VoiceComponent> Voice;

    /// What the framework needs to know of the user, whose account it cannot see: nothing while nobody is signed in.
    struct SignedInUser {
        std::string uid;
        int model = 0;
    };
    std::function<std::optional<SignedInUser>()> GetSignedInUser = [] { return std::nullopt; };

    /// In design units.
    float KeyBoardHeight = 0;
    bool IsQuit = false;

private:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void OnInit();
    void AddPermanentHandlers();
    /// Tells the game server that the user has left the app or come back, once past the login.
    void OnActivityChanged(bool active);
    void HideTransitionMask();

    bool isInitDone = false;
    bool _IsSDKInited = false;
    std::string _pushId;
};

}  // namespace vantoro
