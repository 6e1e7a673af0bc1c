/*
 * Runs Ann's full client against a sandbox server, with Ben as a bare socket beside her, and
 * checks the football match HUD and its voice room together. The fixture brings Ann into the
 * square and waits until Ben's entity exists in her world, so a test can begin with a join. Ann
 * joins through a local event and Ben through a framed message on his own socket. The effects come
 * some frames later, so the tests poll with WaitFor before they assert.
 */
#include <algorithm>

#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "sandbox/sandbox_test.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_tool.h"
#include "session/voice/voice_component.h"
#include "social/hud/foot_ball_chat_panel.h"
#include "support/test_audio.h"
#include "support/travel.h"
#include "world/components/foot_ball_field_com.h"
#include "world/screens/player_chat_system.h"
#include "world/space_fixture.h"

namespace vantoro {
namespace {

constexpr char ANN[] = "ann";
constexpr char BEN[] = "ben";
constexpr char SPRING_SQUARE[] = "101-02-02";
/// The match's id, which is its voice room's.
constexpr char GROUND[] = "pitch-101-02-02";

/// Ann's client in the spring square with its voice relay, and Ben, a bare client of the game server, beside her.
class FootBallHudTest : public ClientTest {
protected:
    FootBallHudTest() : ClientTest(Content::Real, Mode::Headless, Start::ByTheTest) {
        // Start::ByTheTest leaves launching to this body, so the state factory can be replaced
        // before Launch runs.
        SceneFsmComponent::MakeStates = RealSpaceStates;
        Launch();
        CopyBundles();
        StartResources();
        StartVoiceOn(server, scope);
        // Counts the token replies, so that a test can wait for one that nothing on the screen
        // reveals.
        Root().Net->Listen<msg::MsgAgoraTokenResp>(&scope, [this] { ++tokens; });
        const auto welcomed = ShakeHands(server, ANN, scope, 101, "安安安");
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        SceneStateTool::MsgEnterScenceReq(SPRING_SQUARE);
        EXPECT_TRUE(AwaitArrival(SPRING_SQUARE));
        // Drains what the arrival logged, so that a later TakeErrors in a test sees errors of that
        // test's own steps.
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, SpaceContentNote());
        msg::basePlayer benProfile;
        benProfile.set_uid(BEN);
        benProfile.set_nickname("贝贝贝贝");
        server.IssuePassport(benProfile);  // known from now on, with his name
        ben = EnterAs(server, BEN, SPRING_SQUARE);
        // The comma expression runs frames and then yields false, so the client moves on between
        // two polls. Without it the wait would look at a world that stands still.
        EXPECT_TRUE(WaitFor([&] { return Root().EcsWorld->GetEntityByNetID(BEN) != nullptr || (Frames(), false); }));
    }

    static bool HudOpen() { return Root().UIRoot->GetTargetPanelIsOpen<FootBallChatPanel>(); }
    static VoiceComponent& Voice() { return *Root().Voice; }

    void AnnJoins(bool red) {
        Root().Event->FireNow(EQSoccerGroundReqEvent{.UID = ANN, .IsEnter = true, .IsRed = red});
        ASSERT_TRUE(WaitFor([&] { return HudOpen() || (Frames(), false); }));
    }

    void BenJoins(bool red) {
        msg::MsgEnterSoccerGroundReq join;
        join.set_red(red);
        ben->socket.Write(*EncodeFrame(join));
        // Ben's name has four characters and the HUD cuts it to three plus dots, so the wait looks
        // for the cut form.
        ASSERT_TRUE(WaitFor([&] { return user.Sees("贝贝贝...") || (Frames(), false); }));
    }

    /// Whether the ring round the player's icon shows.
    bool Speaks(const std::string& shownName) const {
        // Climbs two levels from the name's text to an element that has both the name and the ring
        // below it. A change of nesting in the template breaks this lookup.
        return user.Find(shownName).Parent().Parent().Find("voiceBg").IsActive();
    }

    // Members are destroyed in reverse order, so Ben's client is gone before the server it is
    // connected to.
    sandbox::Sandbox server{{.stateDir = folder / "sandbox", .residents = 0}};
    TestAudio audio;
    Scope scope;
    std::unique_ptr<sandbox::GameClient> ben;
    int tokens = 0;
};

TEST_F(FootBallHudTest, JoiningOpensTheHudInTheMatchsVoiceRoomAndLeavingEndsBoth) {
    AnnJoins(true);
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<PlayerChatSystem>()) << "in place of the team room's";
    EXPECT_FALSE(user.Sees("itemParent")) << "no row for the user alone";
    EXPECT_FALSE(user.Sees("VS"));
    ASSERT_TRUE(WaitFor([&] { return Voice().IsInTeamVoiceRoom() || (Frames(), false); }));
    EXPECT_EQ(Voice().TeamChannelID(), GROUND);

    BenJoins(false);
    EXPECT_TRUE(user.Sees("itemParent"));
    EXPECT_EQ(std::ranges::count(user.Texts(), "安安安"), 2) << "a name of 3 is shown whole, one of 4 is cut";
    EXPECT_TRUE(user.Sees("VS"));
    // Calls the voice callback by hand. "nobody" has no row in the HUD, and such an id must not
    // disturb the ring of a player who has one.
    Voice()._onTeamRoomMemberVoiceStateChanged(std::map<std::string, bool>{{BEN, true}, {"nobody", true}});
    EXPECT_TRUE(Speaks("贝贝贝..."));
    EXPECT_FALSE(Speaks("安安安"));

    Root().Event->FireNow(EQSoccerGroundReqEvent{.UID = ANN, .IsEnter = false});
    ASSERT_TRUE(WaitFor([&] { return !HudOpen() || (Frames(), false); }));
    EXPECT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<PlayerChatSystem>());
    EXPECT_FALSE(Voice().IsInTeamVoiceRoom());
}

TEST_F(FootBallHudTest, APlayerWhoLeavesTheSpaceStopsReportingOnThePitchAndLeavesTheMatchsRoomInTurn) {
    AnnJoins(true);
    ASSERT_TRUE(WaitFor([&] { return Voice().IsInTeamVoiceRoom() || (Frames(), false); }));
    Frames(30);  // the pitch reports go out and are answered
    Root().Event->Fire(
        GoToSpaceCommand{.colmarID = "101", .townId = "03", .spaceId = "03", .targetScenceName = "咖啡馆"});
    ASSERT_TRUE(AwaitArrival("101-03-03"));
    // Each report that came after the leave, and an exit from a room that the change of space had left already,
    // would have logged an error.
    for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, SpaceContentNote());
    EXPECT_THAT(Toasts(), Not(Contains(HasSubstr("还没有进入"))));
    EXPECT_FALSE(HudOpen());
    EXPECT_FALSE(Voice().IsInTeamVoiceRoom());
}

TEST_F(FootBallHudTest, TappingAPlayerOpensTheCardOfAFriendOrTheOwnAndTheFriendBarOfAStranger) {
    AnnJoins(true);
    BenJoins(true);
    // Both joined as red, and the versus mark needs a player on either side.
    EXPECT_FALSE(user.Sees("VS")) << "one side only";
    user.Tap("贝贝贝...");
    EXPECT_TRUE(user.Sees("加好友"));
    user.Tap("安安安");
    EXPECT_FALSE(user.Sees("加好友")) << "the card takes the bar's place";
    EXPECT_TRUE(user.Sees("lines"));

    msg::MsgQuitSoccerGroundReq quit;
    ben->socket.Write(*EncodeFrame(quit));
    ASSERT_TRUE(WaitFor([&] { return !user.Sees("贝贝贝...") || (Frames(), false); }));
    EXPECT_FALSE(user.Sees("itemParent")) << "the row goes when the user is alone again";
}

TEST_F(FootBallHudTest, TheBubbleBarLiesOverThePlayersAtTheFootOfTheScreenThoughItOpenedFirst) {
    user.Tap("bubbleMsgBtn");
    AnnJoins(true);
    BenJoins(false);
    ASSERT_TRUE(user.Sees("sendMsgBut"));
    // The HUD opened after the bar, yet its player icons must not be among the controls found,
    // since the bar covers them.
    for (const auto& control : user.Controls()) EXPECT_NE(control.name, "iconBtn") << "under the bubble bar";
}

TEST_F(FootBallHudTest, ClosingTheHudBeforeItsTokenComesJoinsNoRoom) {
    AnnJoins(true);
    ASSERT_TRUE(WaitFor([&] { return Voice().IsInTeamVoiceRoom() || (Frames(), false); }));
    Root().UIRoot->Hide<FootBallChatPanel>();
    // Checked without a wait: hiding the panel has to leave the room at once.
    EXPECT_FALSE(Voice().IsInTeamVoiceRoom());

    // Opened and closed again before the token, which the server would give, has come.
    const int asked = tokens;
    auto& roster = Root().EcsWorld->GetPlayerEntity()->GetComponent<FootBallFieldCom>()->FootBallFieldTeam;
    // No frame runs between Show and Hide, so the token can't be handled while the panel is open.
    Root().UIRoot->Show<FootBallChatPanel>({{"PlayerInfo", roster}, {"Groundid", std::string(GROUND)}});
    Root().UIRoot->Hide<FootBallChatPanel>();
    // The count was taken before Show, so a higher one means that a reply has come since.
    ASSERT_TRUE(WaitFor([&] { return tokens > asked || (Frames(), false); }));
    // Gives a late join a few frames to happen, or its absence would prove nothing.
    Frames(3);
    EXPECT_FALSE(Voice().IsInTeamVoiceRoom());
    // The first Hide left a joined room without an error. The second one found none to leave,
    // which accounts for the single failure in the log.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("退出语音房间失败")));
}

}  // namespace
}  // namespace vantoro
