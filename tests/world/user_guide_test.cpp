/*
 * Checks when the user guide opens in the home and which of its two pages it shows. The fixture
 * launches the client against a scripted server, and EnterHome plays the server's side of the
 * entry in order: enter reply, home state, ready reply, own player. Both tests turn on the stored
 * IS_GUIDE number, which stays 0 when the home page is closed, becomes 1 when the square page is
 * closed, and at 1 keeps the guide from opening.
 */
#include "engine/scene/scenes.h"
#include "framework/core/kv_component.h"
#include "world/screens/user_guide_panel.h"
#include "world/space_fixture.h"

namespace vantoro {
namespace {

/// Signed in on a scripted server, with the real states of the spaces.
class UserGuideTest : public ConnectedTest {
protected:
    UserGuideTest() : ConnectedTest(Content::Real, Mode::Headless, Start::ByTheTest) {
        showsGuide = true;
        Launch();
        CopyBundles();
        StartResources();
        Connect();
        AccountManager::Instance().AccountInfo.set_uid(UID);
    }

    void EnterHome() {
        SceneStateTool::MsgEnterScenceReq(HOME);
        Reply(NextRequest<msg::MsgEnterScenceReq>(), EnterReply(HOME));
        // Bounded to 100 rounds, so a state that does not come fails the assertion below instead
        // of hanging.
        for (int i = 0; i < 100 && Root().sceneFsmComponent->GetCurrentState() != SceneState::HomeState; ++i) {
            Frames();
        }
        ASSERT_EQ(Root().sceneFsmComponent->GetCurrentState(), SceneState::HomeState);
        msg::MsgSceneReadyResp ready;
        ready.set_sceneindex(HOME);
        ready.set_scenename("我的小屋");
        Reply(NextRequest<msg::MsgSceneReadyReq>(), ready);
        // The mask opens once the own avatar is there.
        msg::MsgScenePush push;
        push.set_kind(1);
        *push.add_playerlist() = Player(UID);
        Deliver(push);
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, SpaceContentNote());
    }

    static bool IsOpen() { return Root().UIRoot->GetTargetPanelIsOpen<UserGuidePanel>(); }
    static int IsGuide() { return Root().KV->GetInt(UserGuidePanel::IS_GUIDE, 0); }
};

TEST_F(UserGuideTest, TheGuideComesBackToTheHomeUntilItIsClosedOnItsSquarePage) {
    EnterHome();
    // The two advances bracket the delay: still closed at 1.8 s, open at 2.2 s.
    Advance(1.8f);
    EXPECT_FALSE(IsOpen());
    Advance(0.4f);
    ASSERT_TRUE(IsOpen()) << "two seconds into the home";
    EXPECT_TRUE(user.Sees("欢迎回到小屋"));
    EXPECT_FALSE(user.Sees("欢迎来到广场"));
    user.Tap("inHomeCloseButton");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(IsGuide(), 0);

    // The same guide, shown in any other scene, opens on its square page.
    scenes::Load("Square");
    Frames(2);
    Root().UIRoot->Show<UserGuidePanel>();
    Frames();
    EXPECT_TRUE(user.Sees("欢迎来到广场"));
    EXPECT_FALSE(user.Sees("欢迎回到小屋"));
    user.Tap("inSquareCloseButton");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(IsGuide(), 1);
}

TEST_F(UserGuideTest, OnceEndedTheGuideIsNotScheduled) {
    Root().KV->SetInt(UserGuidePanel::IS_GUIDE, 1);
    EnterHome();
    // Well past the two seconds after which the guide would open.
    Advance(3);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace vantoro
