/*
 * Brings up a sandbox server, an engine and the client in one process, signs in, enters the square
 * and runs frames until it is populated. The client moves on only when Frame is called, so each
 * wait goes through RunUntil, which keeps running frames while it polls a condition. Setup changes
 * process-wide state, namely the singletons and the scene state factory, which the destructor puts
 * back; two of these objects must therefore not live at once.
 */
#include "bench/crowd.h"

#include <chrono>
#include <stdexcept>

#include "app/client.h"
#include "bench/idle_launcher.h"
#include "framework/core/app_const.h"
#include "framework/core/data_paths.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/singleton.h"
#include "framework/core/vantoro.h"
#include "framework/resources/resources_manager.h"
#include "framework/ui/panels/black_mask_panel.h"
#include "framework/ui/ui_root.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_factory.h"
#include "session/launch/scene_state_tool.h"
#include "session/net/net.h"

namespace vantoro::bench {
namespace {

namespace fs = std::filesystem;

constexpr char SQUARE[] = "101-02-02";

// The scene code alone is not enough: the player's entity must exist and the black mask must be
// closed too. The world is checked for null because this is polled while spaces change.
bool HasArrived(const std::string& space) {
    const auto& root = Vantoro::Init();
    const auto* world = root.EcsWorld.Get();
    return GameSpaceInfo::Instance().GetCurrentSceneCode() == space && world && world->GetPlayerEntity() &&
           !root.UIRoot->GetTargetPanelIsOpen<BlackMaskPanel>();
}

}  // namespace

CrowdedSquare::CrowdedSquare(int residents, bool drawn) {
    SceneFsmComponent::MakeStates = StatesWithIdleLauncher;
    _sandbox = std::make_unique<sandbox::Sandbox>(
        sandbox::Options{.stateDir = _folder.path / "sandbox", .residents = residents});
    _engine.emplace(EngineOptions{
        .dataFolder = _folder.path / "data", .packagedFolder = VANTORO_BUILD_DIR "/packaged", .headless = !drawn});
    StartClient();
    auto& root = Vantoro::Init();
    RunUntil([&] { return root.IsReady(); }, "the client's start");
    fs::copy(VANTORO_BUILD_DIR "/packaged/AssetBundle/Android", paths::BundleFolder(), fs::copy_options::recursive);
    root.Object().AddComponent<ResourcesManager>();

    // Signed in as the login would: a handshake with a passport.
    AccountManager::Instance().AccountInfo.set_uid(ME);
    msg::basePlayer profile;
    profile.set_uid(ME);
    profile.set_nickname("旁观者");
    profile.set_model(100);
    msg::MsgConnectReq handshake;
    handshake.set_sign(_sandbox->IssuePassport(profile));
    bool welcomed = false;
    // Ends with the constructor, as it must, because a listener below holds a reference to the
    // local `welcomed`. The player lists use the member scope instead and go on being collected.
    const Scope signingIn;
    root.Event->Subscribe<NetReceiveSignEvent>(&signingIn, [handshake] { Vantoro::Init().Net->Send(handshake); });
    root.Net->Listen<msg::MsgConnectResp>(&signingIn, [&welcomed] { welcomed = true; });
    root.Net->Listen<msg::MsgScenePush>(&_listening, [this](const msg::MsgScenePush& push) {
        if (push.kind() == 1) _playerLists.push_back(push);
    });
    AppConst::ChangeNetAddr(sandbox::Sandbox::HOST, _sandbox->GamePort());
    root.Net->Contect2Server(nullptr);
    RunUntil([&] { return welcomed; }, "the handshake");

    SceneStateTool::MsgEnterScenceReq(SQUARE);
    // The highest number stands for the whole crowd: with 200 residents the wait is for
    // "resident-200". With none, that part of the condition is skipped.
    const std::string last = "resident-" + std::to_string(residents);
    RunUntil([&] { return HasArrived(SQUARE) && (!residents || root.EcsWorld->GetEntityByNetID(last)); }, "the square");
    for (int frame = 0; frame < FRAMES_PER_BATCH; ++frame) Frame();  // the bodies, and the mask's last tween
}

CrowdedSquare::~CrowdedSquare() {
    // The order is deliberate. Left to the members' own destruction, the sandbox would go before
    // the engine; here the client is taken down while its server still exists.
    _engine.reset();
    Singletons::Reset();
    SceneFsmComponent::MakeStates = SceneStateFactory::GetSceneState;
    _sandbox.reset();
}

void CrowdedSquare::Go(const std::string& colmar, const std::string& town, const std::string& space) {
    Vantoro::Init().Event->FireNow(GoToSpaceCommand{.colmarID = colmar, .townId = town, .spaceId = space});
    // Same form as the scene code that HasArrived compares: "201", "01" and the user's id give
    // "201-01-onlooker".
    const std::string code = colmar + "-" + town + "-" + space;
    RunUntil([&] { return HasArrived(code); }, "the next space");
    for (int frame = 0; frame < FRAMES_PER_BATCH; ++frame) Frame();
}

void CrowdedSquare::WalkResidents() {
    _sandbox->WalkResidents(1);
}

void CrowdedSquare::Frame() {
    _engine->Frame(FRAME_SECONDS);
}

void CrowdedSquare::RunUntil(const std::function<bool()>& done, const char* what) {
    // The limit is 60 seconds of real time, whereas a frame advances the client by a fixed 1/60
    // second however long it takes. At least one frame runs before `done` is first asked.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    do {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(std::string("waited for ") + what);
        Frame();
    } while (!done());
}

}  // namespace vantoro::bench
