/*
 * Runs a headless client against a sandbox server to check that a square whose bundle is not on
 * the device is fetched on the first tap and entered on a later one. The constructor brings the
 * client up in a strict order: the sandbox, the settings that it hands out, the launch, the
 * bundles, the server's list, the sign-in and the arrival at home. The test then stands the avatar
 * on a door, taps the square's name and reads the outcome from the toasts, the log, the bundle
 * folder and the panel.
 */
#include <filesystem>

#include "engine/physics/collider.h"
#include "framework/core/settings.h"
#include "ops/hotupdate/hot_patch_manager.h"
#include "support/folders.h"
#include "support/travel.h"
#include "world/components/player_collider_go_to_space.h"
#include "world/space_fixture.h"
#include "world/systems/player_motion_detection_controller.h"

namespace vantoro {

class ChoiceSquarePanel;

namespace {

namespace fs = std::filesystem;

constexpr char ME[] = "walker";

/// Signed in at home on a sandbox that also serves the bundles, of which the autumn square's is not in the package.
class SquareDownloadTest : public ClientTest {
protected:
    SquareDownloadTest() : ClientTest(Content::Real, Mode::Headless, Start::ByTheTest) {
        // The sandbox serves a copy in the test's own folder, so a run leaves the build's storage
        // as it was.
        fs::copy(BuildFolder() / "storage", folder / "tree", fs::copy_options::recursive);
        server.emplace(sandbox::Options{.stateDir = folder / "sandbox", .storageDir = folder / "tree", .residents = 0});
        Settings::Instance().Load(server->SettingsFile());
        SceneFsmComponent::MakeStates = StandInStates;
        Launch();
        CopyBundles();
        StartResources();
        // As the launch does, before anything is downloaded.
        bool listed = false;
        Root().hotPatchManager->DownloadServerInfo({&scope, [&](bool ok) { listed = ok; }});
        EXPECT_TRUE(WaitFor([&] { return listed; }));
        const auto welcomed = ShakeHands(*server, ME, scope);
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        SceneStateTool::MsgEnterScenceReq("201-01-walker");
        Arrive("201-01-walker");
    }

    void Arrive(const std::string& space) {
        ASSERT_TRUE(AwaitArrival(space)) << GameSpaceInfo::Instance().GetCurrentSceneCode();
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, SpaceContentNote());
    }

    /// Stands the own avatar on a door of the home.
    void StepOnTheDoor() {
        // The trigger box is put where the avatar already stands, so the two meet without any
        // walking.
        auto& door = SceneObject::Create("Door");
        door.SetLayer(PlayerMotionDetectionController::PORTAL_LAYER);
        door.SetPosition(Root().EcsWorld->GetPlayerEntity()->GetSceneObject().Position());
        door.AddComponent<BoxCollider>(Vec3(2)).SetTrigger(true);
        door.AddComponent<PlayerColliderGoToSpace>();
    }

    void AwaitToast(const std::string& text) {
        // The comma runs frames after a failed look and then yields false, so the wait goes on
        // until the toast is there or the time is up.
        ASSERT_TRUE(WaitFor([&] { return std::ranges::count(Toasts(), text) > 0 || (Frames(), false); })) << text;
    }

    std::ptrdiff_t Logged(const std::string& line) const {
        // Only the end is compared, so whatever the logger puts before the text does not matter.
        return std::ranges::count_if(log.Lines(), [&](const std::string& logged) { return logged.ends_with(line); });
    }

    std::optional<sandbox::Sandbox> server;
    Scope scope;
};

TEST_F(SquareDownloadTest, TheFirstTapFetchesTheSquareAndTheNextGoesThere) {
    StepOnTheDoor();
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("秋日广场"); }));
    Advance(0.5f);

    user.Tap("秋日广场");
    auto& hot = *Root().hotPatchManager;
    // Waiting for the flag puts the second tap inside the download, where it can only bring the
    // toast that says so.
    ASSERT_TRUE(WaitFor([&] { return hot.m_StartDownload; }));
    user.Tap("秋日广场");
    AwaitToast("资源下载成功！");
    EXPECT_THAT(Toasts(), Contains("正在下载中")) << "a tap during the download only says so";
    EXPECT_TRUE(fs::exists(paths::BundleFolder() / "square102"));
    // The two taps so far leave one such line between them; the tap after the download brings the
    // count to two.
    EXPECT_EQ(Logged("想要去的空间：102-02-02"), 1);
    EXPECT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<ChoiceSquarePanel>()) << "the user taps again to go";
    // Each file that is asked for is logged.
    for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("请求下载的资源文件"));

    Advance(0.5f);
    user.Tap("秋日广场");
    Arrive("102-02-02");
    EXPECT_EQ(Logged("想要去的空间：102-02-02"), 2);
    // The change of space asks once more, as it always does.
    EXPECT_EQ(Logged("跳转场景第一步 请求目标场景是否可以去(跳转小屋不需要走这步)  target:102-02-02"), 1);
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<ChoiceSquarePanel>());
}

}  // namespace
}  // namespace vantoro
