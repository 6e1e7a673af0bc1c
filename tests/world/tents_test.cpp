/*
 * Plays the tents of the square through both of their ends: pushes that fill a tent's record and
 * the plate above it, and door prompts from which the user rents, enters, sets up or leaves a
 * tent. The helpers walk the own avatar onto a door or an exit so that its panel opens; the tests
 * then tap through the panel and look at the request that reached the server side. State passes
 * through the tent's TentCom, the GameSpaceInfo singleton and the open panels, so a test puts
 * these in place before it steps onto a spot.
 */
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/log/vanto_log.h"
#include "support/connected_test.h"
#include "world/components/player_collider_go_to_space.h"
#include "world/components/tent_com.h"
#include "world/screens/tent_info_ui.h"
#include "world/space_fixture.h"
#include "world/square_fixture.h"
#include "world/systems/player_motion_detection_controller.h"
#include "world/systems/tent_behavior.h"
#include "world/systems/tent_info_controller.h"

namespace vantoro {
namespace {

/// Where the own avatar stands in the square, clear of the doors.
const Vec3 CLEAR_OF_THE_DOORS{24, 0, 20};
// The exit's box is 1.6 wide and 1.2 deep around this point, so it covers x 19.2 to 20.8 and z
// 15.4 to 16.6. CLEAR_OF_THE_DOORS at x 24, z 20 lies outside it, which StepOnto relies on.
const Vec3 EXIT{20, 0, 16};

class TentsTest : public InTheSquareTest {
protected:
    // Hands out the live component, so tests also write to it to set up a renter or a deadline
    // without a push.
    static TentCom& Record() { return *Tent().GetComponent<TentCom>(); }
    // Goes through the tent's canvas at each call and checks nothing on the way, so the tent and
    // its canvas must exist.
    static TentInfoUI& Plate() {
        return *TentBehavior::GetTentCanvasObj(Tent().GetSceneObject(), "TentCanvas")->GetComponent<TentInfoUI>();
    }
    // Asks for the whole hierarchy, so a plate under a switched-off parent counts as hidden too.
    static bool PlateShown() { return Plate().Object().IsActiveInHierarchy(); }

    static SceneObject& Me() { return Root().EcsWorld->GetPlayerEntity()->GetSceneObject(); }

    /// The own avatar steps off whatever it stands on, and then onto the spot, for a few fixed steps each.
    void StepOnto(Vec3 spot) {
        // A door opens its panel on arrival and not again while the avatar stays. Moving away
        // first, with time for the steps to notice, makes each call a new arrival, even when the
        // avatar already stands on the spot.
        Me().SetPosition(CLEAR_OF_THE_DOORS);
        Advance(0.1f);
        Me().SetPosition(spot);
        Advance(0.1f);
    }

    /// At the door of the free tent, which offers it for rent.
    void OpenHirePanel() { StepOnto(Tent().GetSceneObject().FindDescendant("TentDoor")->Position()); }

    /// At the door of the tent, rented by someone.
    void ShowEnterPrompt() {
        // An empty name marks a free tent, for which the door offers the rental instead. A name
        // that is already there is kept, so details delivered earlier stay as they were.
        if (Record().tentOnwerName.empty()) Record().tentOnwerName = "阿朵";
        OpenHirePanel();
    }

    /// A way out of the tent that the user is in, where the own avatar is to stand.
    static PlayerColliderGoToSpace& Exit() {
        auto& exit = SceneObject::Create("Exit");
        exit.SetLayer(PlayerMotionDetectionController::PORTAL_LAYER);
        exit.SetPosition(EXIT);
        auto& box = exit.AddComponent<BoxCollider>(Vec3(1.6f, 2, 1.2f));
        // The centre is raised by half of the height of 2, so the box stands on the exit's own
        // level instead of reaching below it.
        box.SetCenter({0, 1, 0});
        // As a trigger the box reports the avatar and does not push it out, so the avatar can
        // stand inside.
        box.SetTrigger(true);
        auto& portal = exit.AddComponent<PlayerColliderGoToSpace>();
        // Only town and space are given here. The test of the way out expects 101-02-02, so the
        // leading 101 has to come from elsewhere than this portal.
        portal.targetTownId = "02";
        portal.targetSpaceId = "02";
        portal.targetScenceName = "广场";
        return portal;
    }

    void MakePrivileged() {
        msg::MsgServerPush privilege;
        privilege.set_superclient(true);
        // The push carries a time along with the flag. NOW is the moment from which the deadlines
        // in these tests are counted, so the minutes left stay the same.
        privilege.set_timenow(NOW);
        Deliver(privilege);
    }

    // The enter prompt and the way out both call their line hintText, so this reads whichever of
    // the two is open.
    std::string PromptText() const { return user.Find("hintText").As<ui::Text>().GetText(); }

    /// Inside the tent, as it is after the change of space.
    void StandInsideTent(const std::string& tentCode) {
        // The code needs three parts: 101-04-9 gives 101, 04 and 9, which are handed over in that
        // order.
        const auto parts = text::Split(tentCode, '-');
        GameSpaceInfo::Instance().SetGameSpaceInfo(parts[0], parts[1], parts[2], "帐篷");
    }
};

TEST_F(TentsTest, DetailsFillTheTentOnTheNextStepAndAFreeTentHasNoPlate) {
    Frames();
    EXPECT_FALSE(PlateShown()) << "a new tent is free";

    // Both pushes arrive before a step runs, so the record must end up with the values of the
    // second one, not with a mix.
    Deliver(Details("阿花", 0));
    Deliver(Details("阿朵", 3));
    Advance(0.05f);
    EXPECT_EQ(Record().tentOnwerName, "阿朵") << "the newer of two pushes wins";
    EXPECT_EQ(Record().tentNumNow, 3);
    // The deadline and the uid are not passed by this test; they are what Details fills in by
    // itself.
    EXPECT_EQ(Record().deadTime, NOW + 1800);
    EXPECT_EQ(Record().tentOnwerUid, "u9");
    ASSERT_TRUE(PlateShown());
    const auto plate = Plate().Plate();
    EXPECT_EQ(plate.Find<ui::Text>("tentInfo").GetText(), "星星营地");
    EXPECT_EQ(plate.Find<ui::Text>("tentUserName").GetText(), "阿朵");
    EXPECT_TRUE(plate.Find("tentCountTextRoot").IsActive());
    EXPECT_EQ(plate.Find<ui::Text>("tentCountText").GetText(), "3");
    EXPECT_FALSE(plate.Find("orangeStarRT").IsActive());

    auto starred = Details("阿朵", 0);
    starred.set_starcreate(true);
    // The renter stays the same while the count drops to 0 and the star is set, so the count must
    // be hidden again on a plate that already showed 3.
    Deliver(starred);
    Advance(0.05f);
    EXPECT_FALSE(plate.Find("tentCountTextRoot").IsActive()) << "nobody inside";
    ASSERT_TRUE(plate.Find("orangeStarRT").IsActive());
    EXPECT_EQ(plate.Find("orangeStarRT").AnchoredPosition().x, plate.Find("tentUserName").Size().x)
        << "the star follows the end of the name";

    Deliver(Details(""));
    Advance(0.05f);
    EXPECT_FALSE(PlateShown()) << "an empty renter's name frees the tent";
}

TEST_F(TentsTest, DetailsForATentThatIsNotThereWaitForIt) {
    // The push for the absent tent goes first, so it must not hold up the one behind it. Waiting
    // is no error either, hence the check of the log.
    auto elsewhere = Details("阿花");
    elsewhere.set_spaceid("101-04-9");
    Deliver(elsewhere);
    Deliver(Details("阿朵"));
    Advance(0.05f);
    EXPECT_EQ(Record().tentOnwerName, "阿朵");
    EXPECT_TRUE(log.TakeErrors().empty());
}

TEST_F(TentsTest, ANameOfWhiteSpaceCannotBeSentAndANameIsSentAsTyped) {
    OpenHirePanel();
    EXPECT_FALSE(user.Sees("settingTentNameRoot"));
    user.Tap("confirmBut");
    ASSERT_TRUE(user.Sees("settingTentNameRoot"));
    EXPECT_FALSE(user.Sees("hireTentRoot"));
    EXPECT_FALSE(user.Find("sendButton").As<ui::Button>().IsInteractable()) << "the name starts empty";

    user.Tap("inputField");
    user.Type("   ");
    Frames();
    EXPECT_FALSE(user.Find("sendButton").As<ui::Button>().IsInteractable());
    // Typing adds to the three spaces already there, so the field now holds "   小屋 ". The button
    // looks for something other than white space, while the request keeps the spaces at both ends.
    user.Type("小屋 ");
    Frames();
    ASSERT_TRUE(user.Find("sendButton").As<ui::Button>().IsInteractable());
    user.Tap("sendButton");
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<class HireTentPanel>());

    const auto request = NextRequest<msg::MsgApplyTentReq>();
    EXPECT_EQ(request.tname(), "   小屋 ");
    EXPECT_EQ(request.spaceid(), TENT);
    // The user typed only the tent's name; the space id, the renter's name and the model are added
    // by the client.
    EXPECT_EQ(request.spaceonwername(), "阿u1");
    EXPECT_EQ(request.spaceownermodel(), 101);
    EXPECT_FALSE(request.starcreate());
}

TEST_F(TentsTest, TheNameStepStandsAboveTheKeyboard) {
    OpenHirePanel();
    user.Tap("confirmBut");
    // Without a keyboard the step rests at 1064; a keyboard of 1200 covers that place and lifts
    // the step to 1200. The time after each change lets the open panel follow the new height.
    for (const auto& [keyboard, y] : {std::pair(0.0f, 1064.0f), std::pair(1200.0f, 1200.0f)}) {
        Root().KeyBoardHeight = keyboard;
        Advance(0.05f);
        EXPECT_EQ(user.Find("settingTentNameRoot").AnchoredPosition().y, y) << keyboard;
    }
}

TEST_F(TentsTest, AGrantedRentalIsTheUsersForAnHourAndOpensTheDoor) {
    OpenHirePanel();
    // The event stands in for typing a name and tapping send. The avatar is already at the door
    // from the line before, so the enter prompt has to open after the grant without a new arrival.
    Root().Event->FireNow(HireTentEvent{.hireTentNetID = TENT, .Tname = "小屋"});
    Reply(NextRequest<msg::MsgApplyTentReq>(), msg::MsgApplyTentResp{});
    Frames();

    const auto& rented = GameSpaceInfo::Instance().tentInfo;
    ASSERT_TRUE(rented);
    EXPECT_EQ(rented->TentName, "小屋");
    EXPECT_EQ(rented->tentOnwerUid, UID);
    EXPECT_EQ(rented->tentUid, TENT);
    // An hour is 3600 seconds; the tolerance of 2 leaves room for time that passes during the
    // exchange.
    EXPECT_NEAR(rented->deadTime, NOW + 3600, 2);
    EXPECT_EQ(Record().tentOnwerUid, UID);
    // Compared exactly, unlike above: the tent's record and the user's rental must carry the same
    // deadline, not two that were worked out apart.
    EXPECT_EQ(Record().deadTime, rented->deadTime);
    Advance(0.05f);
    EXPECT_FALSE(PlateShown()) << "the plate waits for the details that name the renter";

    ASSERT_TRUE(user.Sees("EnterTentHintPanel"));
    EXPECT_EQ(PromptText(), "此次使用还剩 60 min");
    EXPECT_TRUE(user.Sees("settingBut")) << "the renter may change the tent";
}

TEST_F(TentsTest, ARefusedRentalChangesNothing) {
    Root().Event->FireNow(HireTentEvent{.hireTentNetID = TENT, .Tname = "小屋"});
    // The response itself is empty, so the code in the last argument is all that tells the client
    // of the refusal.
    Reply(NextRequest<msg::MsgApplyTentReq>(), msg::MsgApplyTentResp{}, 4600);
    Frames();
    EXPECT_FALSE(GameSpaceInfo::Instance().tentInfo);
    EXPECT_TRUE(Record().tentOnwerUid.empty());
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<class EnterTentHintPanel>());
    EXPECT_EQ(Toasts().size(), 1U);
}

TEST_F(TentsTest, TheDoorTellsTheMinutesLeftRoundedUpAndNeverBelowNothing) {
    struct Case {
        std::int64_t deadTime;
        const char* shown;
    };
    // A deadline of 0 means none is known and shows the full hour, although it lies far in the
    // past. Otherwise seconds become minutes rounded up: 3570 / 60 = 59.5 gives 60, and 59 seconds
    // give 1. A deadline 600 seconds ago would be -10 and is held at 0.
    for (const auto& [deadTime, shown] : {Case{0, "此次使用还剩 60 min"}, Case{NOW + 3600, "此次使用还剩 60 min"},
                                          Case{NOW + 3570, "此次使用还剩 60 min"}, Case{NOW + 59, "此次使用还剩 1 min"},
                                          Case{NOW - 600, "此次使用还剩 0 min"}}) {
        Record().deadTime = deadTime;
        ShowEnterPrompt();
        EXPECT_EQ(PromptText(), shown) << deadTime;
        // The prompt is closed so that the next pass opens a new one, with its text worked out
        // from the new deadline.
        Root().UIRoot->Hide<class EnterTentHintPanel>();
    }
}

TEST_F(TentsTest, OnlyTheRenterAndPrivilegedUsersSeeTheSettings) {
    Deliver(Details("阿朵", 0, "u9"));
    Advance(0.05f);
    ShowEnterPrompt();
    EXPECT_FALSE(user.Sees("settingBut"));
    // The privilege arrives while no prompt is open, and a new arrival at the door then shows the
    // button. The renter is still u9, so the privilege alone accounts for it.
    Root().UIRoot->Hide<class EnterTentHintPanel>();

    MakePrivileged();
    ShowEnterPrompt();
    EXPECT_TRUE(user.Sees("settingBut"));
}

TEST_F(TentsTest, TheDoorLeadsIntoTheTentsSpace) {
    ShowEnterPrompt();
    user.Tap("confirmBut");
    Frames();
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<class EnterTentHintPanel>());
    EXPECT_EQ(NextRequest<msg::MsgWantEnterReq>().forward(), TENT);
}

TEST_F(TentsTest, ATentIdThatIsNoSpaceIdIsNotEntered) {
    // At the door, which opens nothing again while the avatar stays there.
    ShowEnterPrompt();
    Root().UIRoot->Hide<class EnterTentHintPanel>();
    // The panel is opened by hand because the door would pass the tent's real id. "5" has no town
    // or space part, so confirming logs an error and leaves the prompt open.
    Root().UIRoot->Show<class EnterTentHintPanel>({{"HireInfo", HireTentEvent{.hireTentNetID = "5"}}});
    Frames();
    user.Tap("confirmBut");
    Frames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("进入指定帐篷失败 :5")));
    EXPECT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<class EnterTentHintPanel>());
}

TEST_F(TentsTest, EndingTheRentalAsksTheServerAndARefusalIsShownAfterTheMenuHasGone) {
    // Being the recorded renter is what brings up the settings button that the next steps tap.
    Record().tentOnwerUid = UID;
    ShowEnterPrompt();
    user.Tap("settingBut");
    Advance(0.5f);
    ASSERT_TRUE(user.Sees("EditTentPanel"));
    user.Tap("endTentRentBut");
    Advance(0.5f);
    // The menu is already gone when the server answers, so showing the refusal must not depend on
    // that panel still being there.
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<class EditTentPanel>());
    const auto request = NextRequest<msg::MsgDissolveTentReq>();
    EXPECT_EQ(request.tid(), TENT);
    EXPECT_EQ(request.req().uid(), UID);
    Reply(request, msg::MsgDissolveTentResp{}, 4600);
    Frames();
    EXPECT_EQ(Toasts().size(), 1U);
}

TEST_F(TentsTest, RenamingSendsNothingAndItsButtonLeaves) {
    Root().UIRoot->Show<class EditTentPanel>({{"TentID", std::string(TENT)}});
    Advance(0.5f);
    user.Tap("editTentNameBut");
    Advance(0.5f);
    ASSERT_TRUE(user.Sees("SettingTentNamePanel"));
    // The name panel takes the place of the menu rather than opening on top of it.
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<class EditTentPanel>());
    user.Tap("inputField");
    user.Type("新名字");
    user.Tap("confirmButton");
    Frames();
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<class SettingTentNamePanel>());
    EXPECT_TRUE(peer.Received<msg::MsgDissolveTentReq>().empty());
}

TEST_F(TentsTest, TheWayOutLeavesOnceAndKnowsOnlyTheTentItIsIn) {
    // The renter's uid matches the user, but the record is of tent 101-04-7. Owning that one must
    // give neither minutes nor settings in the tent where the user stands.
    GameSpaceInfo::Instance().tentInfo =
        TentInfo{.TentName = "别处", .tentOnwerUid = UID, .deadTime = NOW + 600, .tentUid = "101-04-7"};
    StandInsideTent(TENT);
    Exit();
    StepOnto(EXIT);
    ASSERT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<class EndTentHintPanel>());
    EXPECT_FALSE(user.Sees("hintText")) << "the last tent record is another tent's";
    EXPECT_FALSE(user.Sees("settingBut"));

    // The second tap comes before any frame has run, so the panel itself must remember that
    // leaving is under way; the count of requests below stays at 1.
    user.Tap("confirmBut");
    user.Tap("confirmBut");
    Frames();
    EXPECT_EQ(NextRequest<msg::MsgWantEnterReq>().forward(), "101-02-02");
    EXPECT_EQ(peer.Received<msg::MsgWantEnterReq>().size(), 1U);
    Root().UIRoot->Hide<class EndTentHintPanel>();

    MakePrivileged();
    // Stepping off and on again opens a new panel, which now sees the privilege. tentInfo still
    // names 101-04-7, so a menu that took its id from there would end the wrong rental.
    StepOnto(EXIT);
    user.Tap("settingBut");
    Advance(0.5f);
    ASSERT_TRUE(user.Sees("EditTentPanel"));
    user.Tap("endTentRentBut");
    EXPECT_EQ(NextRequest<msg::MsgDissolveTentReq>().tid(), TENT) << "the settings are of the tent the user is in";
}

TEST_F(TentsTest, TheWayOutOfTheRentersOwnTentTellsItsMinutes) {
    // Here tentUid is the tent the user stands in, so the record counts: 600 seconds left are
    // shown as 10 minutes.
    GameSpaceInfo::Instance().tentInfo =
        TentInfo{.TentName = "小屋", .tentOnwerUid = UID, .deadTime = NOW + 600, .tentUid = TENT};
    StandInsideTent(TENT);
    Exit();
    StepOnto(EXIT);
    EXPECT_EQ(PromptText(), "此次使用还剩 10 min");
    EXPECT_TRUE(user.Sees("settingBut"));
}

TEST_F(TentsTest, TheNoticeOfAGivenUpTentToastsAndCloses) {
    Root().UIRoot->Show<class EndHireTentPanel>();
    Frames();
    user.Tap("confirmBut");
    EXPECT_THAT(Toasts(), ElementsAre("帐篷已解散"));
    // Confirming only shows the toast; the close button is what takes the notice away.
    EXPECT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<class EndHireTentPanel>());
    user.Tap("closeBut");
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<class EndHireTentPanel>());
}

}  // namespace
}  // namespace vantoro
