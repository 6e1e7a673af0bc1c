/*
 * Runs a whole client inside a test: builds it over real or sample content, launches it, quits it
 * and launches it again on the same data folder. The constructor settles the scene states and the
 * content before it calls `Launch`. `Quit` ends the engine first and then clears state that the
 * process would otherwise carry into the next launch. The other helpers work on the client between
 * the two, largely through `Root()`.
 */
#include "support/client_test.h"

#include "app/client.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/kv_component.h"
#include "framework/resources/resources_manager.h"
#include "framework/ui/panels/black_mask_panel.h"
#include "pack/packaged_folder.h"
#include "session/launch/game_space_info.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_tool.h"
#include "support/folders.h"
#include "world/screens/user_guide_panel.h"

namespace vantoro {
namespace {

// Game time on each side of a tap: 0.25 s at 60 frames a second is 15 frames.
constexpr float DIALOG_SECONDS = 0.25f;

// Looks at direct children only and keeps their order, on which `Dialog` relies when it takes the
// last text. A child that is inactive or has no such label is left out.
std::vector<std::string> ShownTexts(const ui::Item& parent, const char* label) {
    std::vector<std::string> texts;
    for (const auto& child : parent.Children()) {
        const auto text = child.FindOptional<ui::Text>(label);
        if (text && child.IsActive()) texts.push_back(text.GetText());
    }
    return texts;
}

/// Stands for the launcher, which would open its screens and fetch from the storage.
class IdleLauncher final : public SceneStateBase {
    void OnEnter(const SceneHistory& /*historyState*/) override {}
    void OnUpdate() override {}
    void OnExit() override {}
    std::string GetSceneName() const override { return "Launcher"; }
};

SceneStatePool StatesWithIdleLauncher() {
    auto pool = SceneStateFactory::GetSceneState();
    pool[SceneState::LauncherState] = std::make_unique<IdleLauncher>();
    return pool;
}

}  // namespace

bool HasArrived(const std::string& space) {
    const auto& root = Vantoro::Init();
    const auto* world = root.EcsWorld.Get();
    return GameSpaceInfo::Instance().GetCurrentSceneCode() == space && world && world->GetPlayerEntity() &&
           !root.UIRoot->GetTargetPanelIsOpen<BlackMaskPanel>();
}

ClientTest::ClientTest(Content content, Mode mode, Start start, Flow flow) : EngineTest(mode) {
    if (flow == Flow::Idle) SceneFsmComponent::MakeStates = StatesWithIdleLauncher;
    if (content == Content::Sample) {
        options.packagedFolder = folder / "packaged";
        pack::WritePackagedFolder(SourceFolder() / "tests/content", options.packagedFolder);
        // The base class has already started an engine on the real content; `emplace` destroys
        // that one before it starts another on the sample.
        engine.emplace(options);
    }
    if (start == Start::Now) Launch();
}

void ClientTest::Launch() {
    // Empty only after a `Quit`, so the first launch uses the constructor's engine and a later one
    // is built from `options` as they stand then.
    if (!engine) engine.emplace(options);
    StartClient();
    Frames(3);  // the first scene, the root's start-up, the tables
    if (!showsGuide) Root().KV->SetInt(UserGuidePanel::IS_GUIDE, 1);
}

void ClientTest::Quit() {
    // A `ConnectedTest` gets here twice, from its own destructor and from this class's; the second
    // time the optional is empty and nothing is reset.
    engine.reset();
    Singletons::Reset();
    // An enter reply parked while a space loaded would otherwise meet the next launch's first space, which a new
    // process would never see.
    SceneStateTool::ForgetSpaceChange();
}

void ClientTest::CopyBundles() {
    // Without options, `copy` takes the files directly in the folder but no subfolders, and throws
    // when a file is already there.
    std::filesystem::copy(options.packagedFolder / "AssetBundle/Android", paths::BundleFolder());
}

void ClientTest::StartResources() {
    Root().Object().AddComponent<ResourcesManager>();
}

void ClientTest::AddPanel(const std::string& name, UITypes layer) {
    DataAssetLoader::UIDataListSetting->UIList.push_back(
        {.TemplatesPath = "fixtures/panels/" + name + ".qml", .TypeName = name, .UITypes = layer});
}

std::vector<std::string> ClientTest::Toasts() const {
    return ShownTexts(Root().UIRoot->Root().Find("ToastPanel/toasts"), "text");
}

std::string ClientTest::Dialog() const {
    const auto titles = ShownTexts(Root().UIRoot->Root().Find("ConfirmPanel"), "title");
    return titles.empty() ? "" : titles.back();
}

void ClientTest::Answer(const std::string& button) {
    Advance(DIALOG_SECONDS);
    user.Tap(button);
    Advance(DIALOG_SECONDS);
}

}  // namespace vantoro
