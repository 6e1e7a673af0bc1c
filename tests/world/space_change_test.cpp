/*
 * Checks how the client changes from one space to another, with the test writing the server's
 * replies. An ordinary move asks to enter, leaves, enters, loads and then reports ready, while a
 * move to the own home begins with leaving. The tests follow this chain through the requests sent,
 * the black mask, the current state, the space code and the shared load course. Refused, unknown,
 * early and abandoned replies break the chain at different points, and the client must remain able
 * to travel afterwards.
 */
#include "framework/core/settings.h"
#include "social/hud/game_panel.h"
#include "social/stage/public_mic_anchor_panel.h"
#include "support/near.h"
#include "support/web_server.h"
#include "world/screens/player_chat_system.h"
#include "world/space_fixture.h"

namespace vantoro {
namespace {

using enum SceneState;
using Course = SceneStateTool::SenceStateLoadCourse;

TEST_F(SpaceChangeTest, TheFirstEntryShowsTheSpaceBehindTheMaskUntilTheOwnAvatarStandsInIt) {
    SceneStateTool::MsgEnterScenceReq(HOME);
    Reply(NextRequest<msg::MsgEnterScenceReq>(), EnterReply(HOME));
    EXPECT_TRUE(IsMaskShown());
    EXPECT_EQ(SceneStateTool::senceStateLoadCourse, Course::Loading);
    AwaitState(HomeState);
    EXPECT_EQ(SpaceCode(), HOME);
    // The space code is known from the enter reply, but the name stays unset until the ready reply
    // brings it.
    EXPECT_EQ(GameSpaceInfo::Instance().CurrentSpaceName, std::nullopt);
    ASSERT_TRUE(Root().EcsWorld);

    msg::MsgSceneReadyResp ready;
    ready.set_sceneindex(HOME);
    ready.set_scenename("阿青的小屋");
    Reply(NextRequest<msg::MsgSceneReadyReq>(), ready);
    EXPECT_EQ(GameSpaceInfo::Instance().CurrentSpaceName, "阿青的小屋");
    // Being ready is not enough to open the mask. It opens only after the push that contains the
    // own avatar.
    EXPECT_TRUE(IsMaskShown());

    AppearInSpace({Player(UID)});
    Advance(1);
    EXPECT_FALSE(IsMaskShown());
    auto* own = Root().EcsWorld->GetPlayerEntity();
    ASSERT_NE(own, nullptr);
    // Player() sends positions and angles in thousandths, and its posy becomes z here: 1500 and
    // 2500 give x 1.5 and z 2.5. The yaw of 90000 is 90 degrees, which turns the forward direction
    // to +x.
    EXPECT_THAT(own->GetSceneObject().Position(), IsNear({1.5f, 0, 2.5f}));
    EXPECT_THAT(own->GetSceneObject().Forward(), IsNear({1, 0, 0})) << "it faces the yaw it was given";
    EXPECT_EQ(own->GetSceneObject().Tag(), "Player");
}

TEST_F(SpaceChangeTest, AMoveAsksLeavesAndEntersWhereTheServerSays) {
    EnterHome();
    // The three parts are joined with dashes, so this asks for "101-02-01", the square.
    Go("101", "02", "01");
    // This second command is dropped, not queued: one want-enter request is counted below, and it
    // names the square.
    Go("101", "03", "03");  // while the first is being asked about
    const auto wantEnter = NextRequest<msg::MsgWantEnterReq>();
    EXPECT_EQ(wantEnter.forward(), SQUARE);
    EXPECT_THAT(peer.Received<msg::MsgWantEnterReq>(), SizeIs(1));

    Reply<msg::MsgWantEnterResp>(wantEnter);
    EXPECT_EQ(NextRequest<msg::MsgLeaveScenceReq>().forward(), SQUARE);
    msg::MsgLeaveScenceResp leave;
    // The leave reply names the coffee shop although the square was asked for. The enter request
    // has to follow the reply, not the user's first choice.
    leave.set_forward(COFFEE_SHOP);
    Reply(peer.Received<msg::MsgLeaveScenceReq>().back(), leave);
    const auto enter = NextRequest<msg::MsgEnterScenceReq>();
    EXPECT_EQ(enter.forward(), COFFEE_SHOP);
    Enter(enter, COFFEE_SHOP, CoffeeShopState);
    EXPECT_EQ(SpaceCode(), COFFEE_SHOP);

    Go("101", "01", "u1");  // home goes straight to leaving
    EXPECT_EQ(NextRequest<msg::MsgLeaveScenceReq>().forward(), HOME);
    // Still the one request from the first move, so going home sent no want-enter request.
    EXPECT_THAT(peer.Received<msg::MsgWantEnterReq>(), SizeIs(1));
}

TEST_F(SpaceChangeTest, RefusalsAreShownAndLeaveTheUserWhereTheyAre) {
    EnterHome();
    // The user is already at home, so the move ends in a toast.
    Go("101", "01", "u1");
    EXPECT_THAT(Toasts(), ElementsAre("已经在某处中"));

    Go("101", "02", "01");
    // The non-zero code makes this a refusal at the first step, so no leave request may follow.
    Reply<msg::MsgWantEnterResp>(NextRequest<msg::MsgWantEnterReq>(), {}, 4100);
    log.TakeErrors();
    EXPECT_THAT(peer.Received<msg::MsgLeaveScenceReq>(), IsEmpty());

    Go("101", "02", "01");  // a refusal lets the next one ask
    Reply<msg::MsgWantEnterResp>(NextRequest<msg::MsgWantEnterReq>());
    // Here the first step is granted and the second refused. The user has not left, so both the
    // state and the space code must still be those of the home.
    Reply<msg::MsgLeaveScenceResp>(NextRequest<msg::MsgLeaveScenceReq>(), {}, 4200);
    log.TakeErrors();
    EXPECT_THAT(peer.Received<msg::MsgEnterScenceReq>(), SizeIs(1)) << "only the first entry's";
    EXPECT_EQ(Current(), HomeState);
    EXPECT_EQ(SpaceCode(), HOME);
}

TEST_F(SpaceChangeTest, AFailedEntryIsShownAndTriesTheSpaceThatTheServerNames) {
    EnterHome();
    msg::MsgEnterScenceResp refused = EnterReply(SQUARE);
    // The ordinary space in this message comes out as a non-breaking space in the dialog.
    refused.mutable_codemsg()->set_codemsg("人 太多");
    SceneStateTool::MsgEnterScenceReq(COFFEE_SHOP);
    Reply(NextRequest<msg::MsgEnterScenceReq>(), refused, 4554);
    log.TakeErrors();
    EXPECT_EQ(Dialog(), "人\u00A0太多");
    // The failed request was for the coffee shop, but the refusal names the square. The new
    // attempt goes through the want-enter step again instead of entering directly.
    EXPECT_EQ(NextRequest<msg::MsgWantEnterReq>().forward(), SQUARE);
    // The failed entry must also undo its own loading marks, or the user would be left behind the
    // mask.
    EXPECT_FALSE(IsMaskShown());
    EXPECT_EQ(SceneStateTool::senceStateLoadCourse, Course::Finished);
}

TEST_F(SpaceChangeTest, AnEnterReplyThatNamesNoSpaceOfTheWorldIsLoggedAndChangesNothing) {
    EnterHome();
    // The first code has the usual three parts but a middle part that none of the states here
    // serves, and the second has no dashes to split at.
    for (const auto* forward : {"101-09-01", "10102", ""}) {
        SCOPED_TRACE(forward);
        SceneStateTool::MsgEnterScenceReq(COFFEE_SHOP);
        Reply(NextRequest<msg::MsgEnterScenceReq>(), EnterReply(forward));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("没有对应的状态切换")));
        EXPECT_FALSE(IsMaskShown());
        // The course has to return to Finished each time. Were it left at Loading, the reply in
        // the next pass would be parked instead of handled.
        EXPECT_EQ(SceneStateTool::senceStateLoadCourse, Course::Finished);
        EXPECT_EQ(SpaceCode(), HOME);
        EXPECT_EQ(Current(), HomeState);
    }
}

TEST_F(SpaceChangeTest, AnEnterReplyWhileLoadingWaitsAndTakesTheUserOnOnceTheSpaceIsReady) {
    SceneStateTool::MsgEnterScenceReq(HOME);
    Reply(NextRequest<msg::MsgEnterScenceReq>(), EnterReply(HOME));
    // Both replies arrive while the home is still loading. Only one is kept, so the square
    // replaces the coffee shop and the user never passes through the latter.
    for (const auto* forward : {COFFEE_SHOP, SQUARE}) {
        SceneStateTool::MsgEnterScenceReq(forward);
        Reply(NextRequest<msg::MsgEnterScenceReq>(), EnterReply(forward));
    }
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("搁置清场请求")));
    // The home takes the last parked reply at once, in place of its ready request, and the mask is still closed.
    AwaitState(SquareState);
    EXPECT_EQ(SpaceCode(), SQUARE);
    EXPECT_EQ(NextRequest<msg::MsgSceneReadyReq>().req().uid(), UID);
    // The single ready request is the square's. The home gave up its own when it took the parked
    // reply.
    EXPECT_THAT(peer.Received<msg::MsgSceneReadyReq>(), SizeIs(1));
}

TEST_F(SpaceChangeTest, ANewSessionForgetsAParkedReplyAndAnUnansweredWantEnter) {
    EnterHome();
    Go("101", "02", "01");
    NextRequest<msg::MsgWantEnterReq>();  // never answered
    // Set by hand so that the next enter reply is parked without a real load under way.
    SceneStateTool::senceStateLoadCourse = Course::Loading;
    SceneStateTool::MsgEnterScenceReq(COFFEE_SHOP);
    Reply(NextRequest<msg::MsgEnterScenceReq>(), EnterReply(COFFEE_SHOP));
    log.TakeErrors();

    Root().Restart();
    Frames();
    EXPECT_EQ(Current(), LauncherState);
    Connect();
    EnterHome();
    EXPECT_EQ(SpaceCode(), HOME) << "not the last user's parked space";
    // The scripted server's record spans both sessions: one ready request for each EnterHome(). A
    // parked reply that survived the restart would have taken the place of the second.
    EXPECT_THAT(peer.Received<msg::MsgSceneReadyReq>(), SizeIs(2));
    // If the unanswered request of the last session still counted as pending, this command would
    // be dropped like a second move made too early.
    Go("101", "02", "01");
    EXPECT_EQ(NextRequest<msg::MsgWantEnterReq>().forward(), SQUARE) << "travel is not blocked";
}

TEST_F(SpaceChangeTest, SigningOutOfASpaceLeavesNoRequestUnanswered) {
    const WebServer storage(WebServer::Scheme::Http);
    auto& settings = Settings::Instance();
    // Points log uploads at the local server, so that an upload would show up among its requests.
    settings.storageUrl = storage.Url("");
    settings.storageRegion = settings.storageKeyId = settings.storageSecretKey = "any";
    WallClock::Set(WallClock::Now());
    EnterHome();
    NextRequest<msg::MsgPosReq>();  // still unanswered as the user signs out
    Root().Logout();                // and the space, left after, says that the avatar stands still
    // Lets enough time pass for a request without an answer to be reported as such.
    Advance(31);
    EXPECT_THAT(log.TakeErrors(), Each(Not(HasSubstr("未收到resp"))));
    EXPECT_THAT(storage.Requests(), IsEmpty()) << "no log is uploaded";
}

TEST_F(SpaceChangeTest, AStateEnteredDirectlyBuildsItsSpaceOnceItsSceneHasLoaded) {
    // Skips the enter request and its reply. The world does not exist when the call returns, and
    // is built in the frames that follow.
    Root().sceneFsmComponent->ChangeSceneState(HomeState, false);
    EXPECT_FALSE(Root().EcsWorld);
    Frames(3);
    log.TakeErrors();
    EXPECT_TRUE(Root().EcsWorld);
    EXPECT_EQ(SceneStateTool::senceStateLoadCourse, Course::Finished);
    NextRequest<msg::MsgSceneReadyReq>();

    Root().sceneFsmComponent->ChangeSceneState(LauncherState, false);
    // Leaving takes the world down within the call, with no frame needed.
    EXPECT_FALSE(Root().EcsWorld);
    // No expectation follows: the push only has to pass without a world to receive it.
    AppearInSpace({Player("mia")});  // heard by nobody now
}

/// The real states of the spaces, on the scripted server.
class WorldStatesTest : public SpaceChangeTest {
protected:
    // The states go through the base constructor because it launches the client itself, so a later
    // choice would come too late.
    WorldStatesTest() : SpaceChangeTest(RealSpaceStates) {}

    // An empty name marks a panel that is not of interest, and the callers skip it.
    static std::string NameOf(const ui::Item& panel) {
        if (panel.GetComponent<GamePanel>()) return "hud";
        if (panel.GetComponent<PublicMicAnchorPanel>()) return "stage bar";
        if (panel.GetComponent<PlayerChatSystem>()) return "room chat";
        return "";
    }
    /// The HUD, the stage bar and the room chat, from the bottom up, as the layers draw them: siblings by z, then in
    /// their order.
    static std::vector<std::string> AsDrawn() {
        std::vector<std::string> names;
        const auto* hud = SceneObject::FindInScene<GamePanel>();
        // Without an open HUD there is no way to reach the layers, so the list stays empty.
        if (!hud) return names;
        const auto childrenAsDrawn = [](const ui::Item& parent) {
            const auto z = [](const ui::Item& item) { return item.Get<float>("z"); };
            std::vector<ui::Item> drawn;
            // Inserting at the upper bound puts each child after those of equal z, which keeps
            // siblings in their order. Children A, B and C with z 0, 1 and 0 come out as A, C, B.
            for (const auto& child : parent.Children())
                drawn.insert(std::ranges::upper_bound(drawn, z(child), {}, z), child);
            return drawn;
        };
        // The HUD's parent is its layer, and the parent of that holds all layers. Layers are
        // sorted by the same rule as the panels within them.
        for (const auto& layer : childrenAsDrawn(hud->Root().Parent().Parent())) {
            for (const auto& panel : childrenAsDrawn(layer)) {
                if (auto name = NameOf(panel); !name.empty()) names.push_back(std::move(name));
            }
        }
        return names;
    }
    /// The stage bar and the room chat, in the order in which the space opened them.
    static std::vector<std::string> FootBarsAsOpened() {
        std::vector<std::string> names;
        // Reads the children of the chat's own layer without sorting by z, so their order is that
        // of opening. The room chat must be open, since the search result is not checked.
        for (const auto& panel : SceneObject::FindInScene<PlayerChatSystem>()->Root().Parent().Children()) {
            if (auto name = NameOf(panel); !name.empty()) names.push_back(std::move(name));
        }
        return names;
    }
};

TEST_F(WorldStatesTest, TheStageBarOpensBeforeTheRoomChatInTheCoffeeShopAndAfterItInATentAndLiesUnderItInBoth) {
    SceneStateTool::MsgEnterScenceReq(COFFEE_SHOP);
    Enter(COFFEE_SHOP, CoffeeShopState);
    EXPECT_THAT(FootBarsAsOpened(), ElementsAre("stage bar", "room chat"));
    EXPECT_THAT(AsDrawn(), ElementsAre("stage bar", "room chat", "hud"));

    SceneStateTool::MsgEnterScenceReq("101-04-1");
    Enter("101-04-1", TentInsideState);
    // The opening order is reversed from the coffee shop while the drawn order stays the same, so
    // it is z, not the time of opening, that keeps the stage bar under the chat.
    EXPECT_THAT(FootBarsAsOpened(), ElementsAre("room chat", "stage bar"));
    EXPECT_THAT(AsDrawn(), ElementsAre("stage bar", "room chat", "hud"));
    log.TakeErrors();
}

}  // namespace
}  // namespace vantoro
