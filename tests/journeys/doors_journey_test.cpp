#include <filesystem>

#include "engine/render/camera.h"
#include "engine/ui/screen.h"
#include "framework/core/settings.h"
#include "journeys/real_content.h"
#include "ops/hotupdate/hot_patch_manager.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_tool.h"
#include "support/client_test.h"
#include "support/folders.h"
#include "support/travel.h"

namespace vantoro {

class ChoiceSquarePanel;

namespace {

namespace fs = std::filesystem;

/// Half a minute of walking from one point to the next.
constexpr int MAX_FRAMES_A_LEG = 1800;

/// A signed-in user in a real window walks by the stick through the doors of the spaces and taps the way home, on a
/// sandbox that also serves the bundles. Each door and each prompt leaves a screenshot.
class DoorsJourney : public ClientTest {
protected:
    DoorsJourney() : ClientTest(Content::Real, Mode::Window, Start::ByTheTest) {
        fs::copy(BuildFolder() / "storage", folder / "tree", fs::copy_options::recursive);
        server.emplace(sandbox::Options{.stateDir = folder / "sandbox", .storageDir = folder / "tree"});
        Settings::Instance().Load(server->SettingsFile());
        Launch();
        CopyBundles();
        StartResources();
        bool listed = false;
        Root().hotPatchManager->DownloadServerInfo({&scope, [&](bool ok) { listed = ok; }});
        EXPECT_TRUE(WaitFor([&] { return listed; }));
        const auto welcomed = ShakeHands(*server, WALKER, scope, MEI, "小鹿");
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
    }

    void Arrive(const std::string& space) {
        ASSERT_TRUE(AwaitArrival(space)) << GameSpaceInfo::Instance().GetCurrentSceneCode();
        Advance(0.5f);
        TakeContentErrors();
    }

    /// The spaces carry behaviours of systems that are still to come, and downloads are logged.
    void TakeContentErrors() {
        for (const auto& error : log.TakeErrors()) {
            EXPECT_THAT(error, AnyOf(HasSubstr("unknown behaviour"), HasSubstr("请求下载的资源文件")));
        }
    }

    static Vec2 Ground(Vec3 at) { return {at.x, at.z}; }
    static Vec2 Where() { return Ground(Root().EcsWorld->GetPlayerEntity()->GetSceneObject().Position()); }

    /// Steers the own avatar by the stick through the points on the ground, as a finger would, until it is at the
    /// last or the prompt `until` shows. The finger lifts then.
    void WalkTo(std::initializer_list<Vec2> points, const std::string& until) {
        const Vec2 finger = screen::Size() * Vec2(0.5f, 0.3f);
        user.Press(finger);
        for (const Vec2 point : points) {
            Vec2 checked = Where();
            for (int frame = 1; glm::distance(Where(), point) > 0.2f && !user.Sees(until); ++frame) {
                ASSERT_LT(frame, MAX_FRAMES_A_LEG) << "never reached " << point.x << ", " << point.y;
                const Vec2 way = point - Where();
                user.MoveTo(finger + way / glm::length(way) * (screen::Size().x * 0.2f));
                if (frame % 60 != 0) continue;
                ASSERT_GT(glm::distance(Where(), checked), 0.5f)
                    << "stuck at " << Where().x << ", " << Where().y << " on the way to " << point.x << ", " << point.y;
                checked = Where();
            }
        }
        user.Release();
        Advance(0.3f);
    }

    /// Where the own avatar's body is on the screen.
    static Vec2 OwnAvatar() {
        const Vec3 body = Root().EcsWorld->GetPlayerEntity()->GetSceneObject().Position() + 0.9f * UP;
        const Vec3 point = Camera::Main()->WorldToScreen(body);
        return {point.x, point.y};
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

TEST_F(DoorsJourney, HomeAutumnSquareCoffeeShopSquareAndHomeByTheStickAndTaps) {
    SceneStateTool::MsgEnterScenceReq(WALKER_HOME);
    Arrive(WALKER_HOME);

    WalkTo({{9.5f, 7.5f}, {12.3f, 8.3f}, {12.3f, 10.1f}}, "秋日广场");
    AwaitText("秋日广场");
    Look("doors_home_choice");
    user.Tap("秋日广场");
    ASSERT_TRUE(WaitFor([&] { return Root().hotPatchManager->m_StartDownload; }));
    Screenshot("doors_home_download");
    ASSERT_TRUE(WaitFor([&] { return std::ranges::count(Toasts(), "资源下载成功！") || (Frames(), false); }));
    Look("doors_home_downloaded");
    user.Tap("秋日广场");
    Arrive("102-02-02");

    Look("doors_square102");
    WalkTo({{24, 10}, {23.5f, 17}, {24, 25}, {27, 30}, {27, 52.1f}}, "去咖啡馆");
    AwaitText("去咖啡馆");
    Look("doors_square102_coffee");
    Answer("confirm");
    Arrive("102-03-03");

    Look("doors_coffee_shop");
    WalkTo({{32.5f, 9.5f}, {37.9f, 11}, {38.3f, 18}, {37.3f, 21.1f}}, "去广场");
    AwaitText("去广场");
    Look("doors_coffee_square");
    Answer("confirm");
    Arrive("102-02-02");
    Look("doors_square102_back");

    user.TapAt(OwnAvatar());
    AwaitText("userHomeButton");
    Look("doors_square102_own_buttons");
    user.Tap("userHomeButton");
    EXPECT_EQ(Dialog(), "回我的小屋");
    Answer("confirm");
    Arrive(WALKER_HOME);
    Look("doors_home_again");
}

}  // namespace
}  // namespace vantoro
