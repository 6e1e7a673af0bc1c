#include <filesystem>

#include "framework/core/settings.h"
#include "ops/hotupdate/hot_patch_manager.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_tool.h"
#include "support/client_test.h"
#include "support/travel.h"

namespace vantoro {

class ChoiceSquarePanel;

namespace {

namespace fs = std::filesystem;

constexpr char ME[] = "walker";
constexpr char MY_HOME[] = "201-01-walker";

/// A signed-in user in a real window goes through the doors of the spaces, on a sandbox that also serves the
/// bundles. Each door and each prompt leaves a screenshot.
class DoorsJourney : public ClientTest {
protected:
    DoorsJourney() : ClientTest(Content::Real, Mode::Window, Start::ByTheTest) {
        fs::copy(VANTORO_BUILD_DIR "/storage", folder / "tree", fs::copy_options::recursive);
        server.emplace(sandbox::Options{.stateDir = folder / "sandbox", .storageDir = folder / "tree"});
        Settings::Instance().Load(server->SettingsFile());
        Launch();
        CopyBundles();
        StartResources();
        bool listed = false;
        Root().hotPatchManager->DownloadServerInfo({&scope, [&](bool ok) { listed = ok; }});
        EXPECT_TRUE(WaitFor([&] { return listed; }));
        const auto welcomed = ShakeHands(*server, ME, scope);
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
    }

    void Arrive(const std::string& space) {
        ASSERT_TRUE(WaitFor([&] { return HasArrived(space) || (Advance(0.05f), false); }))
            << GameSpaceInfo::Instance().GetCurrentSceneCode();
        Advance(0.5f);
        TakeContentErrors();
    }

    /// The spaces carry behaviours of systems that are still to come, and downloads are logged.
    void TakeContentErrors() {
        for (const auto& error : log.TakeErrors()) {
            EXPECT_THAT(error, AnyOf(HasSubstr("unknown behaviour"), HasSubstr("请求下载的资源文件")));
        }
    }

    /// Puts the own avatar there.
    void StandAt(Vec3 at) {
        Root().EcsWorld->GetPlayerEntity()->GetSceneObject().SetPosition(at);
        Advance(0.6f);
    }

    void Look(const std::string& picture) {
        Advance(0.4f);
        Screenshot(picture);
    }

    void AwaitText(const std::string& text) {
        ASSERT_TRUE(WaitFor([&] { return user.Sees(text) || (Frames(), false); })) << text;
    }

    std::optional<sandbox::Sandbox> server;
    Scope scope;
};

TEST_F(DoorsJourney, HomeAutumnSquareCoffeeShopAndBack) {
    SceneStateTool::MsgEnterScenceReq(MY_HOME);
    Arrive(MY_HOME);

    StandAt({12.3f, 0, 10.1f});
    AwaitText("秋日广场");
    Look("doors_home_choice");
    user.Tap("秋日广场");
    ASSERT_TRUE(WaitFor([&] { return Root().hotPatchManager->m_StartDownload; }));
    Screenshot("doors_home_download");
    ASSERT_TRUE(WaitFor([&] { return std::ranges::count(Toasts(), "资源下载成功！") || (Frames(), false); }));
    Look("doors_home_downloaded");
    user.Tap("秋日广场");
    Arrive("102-02-02");

    StandAt({27, 0, 52.1f});
    AwaitText("去咖啡馆");
    Look("doors_square102_coffee");
    Answer("confirm");
    Arrive("102-03-03");

    StandAt({37.3f, 0, 21.1f});
    AwaitText("去广场");
    Look("doors_coffee_square");
    Answer("confirm");
    Arrive("102-02-02");
    Look("doors_square102_back");
}

}  // namespace
}  // namespace vantoro
