/*
 * Follows a tent from free to rented, entered and given up, and also has the renter send a visitor
 * out of it. The renter's side is driven by taps in a window, while the guest is a socket whose
 * received messages serve as the second witness. RentAndEnter is the common first part and leaves
 * the renter inside the tent. Reading the guest's messages uses them up, so the places where they
 * are drained decide what a later check can see.
 */
#include "engine/render/camera.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/ui/ui_root.h"
#include "journeys/real_content.h"
#include "sandbox/sandbox.h"
#include "sandbox/sandbox_test.h"
#include "session/launch/game_space_info.h"
#include "session/launch/scene_state_tool.h"
#include "support/client_test.h"
#include "support/travel.h"
#include "world/components/tent_com.h"
#include "world/systems/tent_behavior.h"

namespace vantoro {
namespace {

// Serves as the uid in the handshake and again as the owner's uid that the guest must be told.
constexpr char RENTER[] = "renter";

/// A user rents a tent in a real window, goes in and gives it up, while a second user in the square hears of each
/// step. Each step leaves a screenshot.
class TentJourney : public ClientTest {
protected:
    TentJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        const auto welcomed = ShakeHands(server, RENTER, scope, 102, "小鹿");
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        msg::basePlayer profile;
        profile.set_uid("guest");
        profile.set_nickname("小客人");
        profile.set_model(103);
        msg::MsgConnectReq handshake;
        handshake.set_sign(server.IssuePassport(profile));
        guest.Ask<msg::MsgConnectResp>(handshake);
        msg::MsgEnterScenceReq enter;
        enter.set_forward(SQUARE);
        // The enter and ready frames are written without waiting for a reply in between; the drain
        // after them clears what has come in by then.
        guest.socket.Write(*EncodeFrame(enter));
        guest.socket.Write(*EncodeFrame(msg::MsgSceneReadyReq()));
        guest.Drain();
    }

    void Arrive(const std::string& space) {
        // A failed ASSERT in a helper leaves only that helper, not the test that called it, so
        // callers go on unless they look at HasFatalFailure.
        ASSERT_TRUE(AwaitArrival(space)) << GameSpaceInfo::Instance().GetCurrentSceneCode();
        Advance(0.5f);
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
    }

    /// What the guest in the square last heard of the tent.
    std::optional<msg::MsgTentDetailsPush> GuestHeard() {
        // Drains the guest's socket, keeps the last tent push and drops messages of other kinds. A
        // second call therefore sees only what came after the first: RentAndEnter reads the rental
        // with one call and the entry with the next. Empty when no push has come.
        std::optional<msg::MsgTentDetailsPush> last;
        for (const auto& message : guest.Drain()) {
            if (const auto* push = dynamic_cast<const msg::MsgTentDetailsPush*>(message.get())) last = *push;
        }
        return last;
    }

    /// The own avatar, and so the camera, stands there.
    void StandAt(Vec3 point) {
        Root().Event->FireNow(
            ConstraintPlayPosEvent{.ConstraintPos = point, .ConstraintObjects = ConstraintObject::Player});
        // This second of game time lets prompts tied to the place open, which is why callers check
        // for a panel straight after it.
        Advance(1);
    }

    void Look(bool look, const std::string& name) {
        if (look) Screenshot(name);
    }

    /// From the square: the map, the offer, the name, the rented plate and the way in, each looked at when asked.
    void RentAndEnter(bool look) {
        SceneStateTool::MsgEnterScenceReq(SQUARE);
        Arrive(SQUARE);
        // Good only while the square is loaded; the test that comes back to the square looks the
        // tent up anew.
        auto& tent = *Root().EcsWorld->GetEntityByNetID(TENT);
        // The map of the square, with the user, the guest and the tents.
        user.Tap("MapBut");
        Advance(1);
        EXPECT_TRUE(user.Sees("广场地图"));
        Look(look, "tent_square_map");
        user.Tap("_closeBtn");
        Advance(0.2f);
        // Stops 3.5 units short of the tent along z first, then goes on to the door, so the offer
        // is met by walking up to it.
        StandAt(TENT_AT - Vec3(0, 0, 3.5f));

        // The door of the free tent offers it for rent.
        StandAt(tent.GetSceneObject().FindDescendant("TentDoor")->Position());
        ASSERT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<class HireTentPanel>());
        Look(look, "tent_offer");
        user.Tap("confirmBut");
        user.Tap("inputField");
        user.Type("星光营地");
        Advance(0.3f);
        Look(look, "tent_naming");
        user.Tap("sendButton");

        // The hint panel and the plate over the tent are awaited separately, as neither wait says
        // that the other is there.
        ASSERT_TRUE(AdvanceUntil([] { return Root().UIRoot->GetTargetPanelIsOpen<class EnterTentHintPanel>(); }));
        ASSERT_TRUE(AdvanceUntil(
            [&] { return TentBehavior::GetTentCanvasObj(tent.GetSceneObject(), "TentCanvas")->IsActive(); }));
        Advance(0.5f);
        EXPECT_TRUE(user.Sees("此次使用还剩 60 min"));
        EXPECT_TRUE(user.Sees("星光营地")) << "the plate over the tent";
        Look(look, "tent_rented");
        // Must be read before going in, while the last push is still the one that tells of the
        // rental.
        const auto heard = GuestHeard();
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->spaceowneruid(), RENTER);
        EXPECT_EQ(heard->spacename(), "星光营地");

        user.Tap("confirmBut");
        Arrive(TENT);
        // With no push since the last reading, an empty one takes its place, and its count of 0
        // fails the comparison with 1 instead of throwing.
        EXPECT_EQ(GuestHeard().value_or(msg::MsgTentDetailsPush()).spacenumnow(), 1) << "the guest sees one inside";
    }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox", .residents = 0}};
    sandbox::GameClient guest{server.GamePort()};
    Scope scope;
};

TEST_F(TentJourney, RentNameEnterAndGiveUpATent) {
    RentAndEnter(true);
    auto* flap = SceneObject::FindInScene("FlapMat");
    ASSERT_TRUE(flap);
    // The way out.
    StandAt(flap->Position());
    ASSERT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<class EndTentHintPanel>());
    // The figure is the same as at the door, so the steps since renting must stay short enough not
    // to bring it down.
    EXPECT_TRUE(user.Sees("此次使用还剩 60 min"));
    Screenshot("tent_inside");

    user.Tap("settingBut");
    Advance(0.5f);
    Screenshot("tent_settings");
    user.Tap("endTentRentBut");
    Arrive(SQUARE);
    const auto freed = GuestHeard();
    ASSERT_TRUE(freed);
    EXPECT_EQ(freed->spaceonwername(), "") << "the guest sees the tent free again";
    // The square has been entered again, so the tent's entity is looked up on every pass and may
    // be null at first. Its canvas, active while rented, has to go inactive.
    ASSERT_TRUE(AdvanceUntil([&] {
        auto* again = Root().EcsWorld->GetEntityByNetID(TENT);
        return again && !TentBehavior::GetTentCanvasObj(again->GetSceneObject(), "TentCanvas")->IsActive();
    }));
}

TEST_F(TentJourney, TheRenterTapsAVisitorAndSendsThemOut) {
    RentAndEnter(false);
    // RentAndEnter may have stopped halfway on a fatal failure; without this check the test would
    // go on outside the tent.
    ASSERT_FALSE(HasFatalFailure());
    msg::MsgEnterScenceReq enter;
    enter.set_forward(TENT);
    guest.socket.Write(*EncodeFrame(enter));
    guest.socket.Write(*EncodeFrame(msg::MsgSceneReadyReq()));
    ASSERT_TRUE(AdvanceUntil([] { return Root().EcsWorld->GetEntityByNetID("guest") != nullptr; }));
    Advance(0.5f);
    // Throws away the replies to the guest's own entry. Otherwise the wait at the end could take
    // that entry's response for the one that sends the guest out.
    guest.Drain();

    const Vec3 visitor = Root().EcsWorld->GetEntityByNetID("guest")->GetSceneObject().Position();
    // Two units along x part the avatars, so that the tap meant for the visitor does not land on
    // the renter.
    StandAt(visitor + Vec3(2, 0, 0));  // beside the visitor, who came in where the renter stood
    const Vec3 body = visitor + 0.9f * UP;
    // Projected only now, because the camera has moved along with the renter.
    const Vec3 point = Camera::Main()->WorldToScreen(body);
    user.TapAt({point.x, point.y});
    Advance(0.3f);
    ASSERT_TRUE(user.Sees("kick")) << "the renter may send a visitor out";
    // Renting gives the right to send a visitor out, but not the punish button.
    EXPECT_FALSE(user.Sees("punish"));
    EXPECT_TRUE(user.Sees("用户：小客人"));
    Screenshot("tent_visitor_actions");
    user.Tap("kick");
    Advance(0.3f);
    Screenshot("tent_send_out");
    user.Tap("confirmBut");

    // The visitor is sent to the tent's square, and leaves the renter's tent.
    std::optional<msg::MsgEnterScenceResp> moved;
    // The guest has asked for nothing since the drain, so a scene response arriving here comes
    // from being sent out. The last one counts if several arrive.
    ASSERT_TRUE(WaitFor([&] {
        for (const auto& message : guest.Drain()) {
            if (const auto* reply = dynamic_cast<const msg::MsgEnterScenceResp*>(message.get())) moved = *reply;
        }
        return moved.has_value();
    }));
    EXPECT_EQ(moved->codemsg().code(), 200);
    EXPECT_EQ(moved->forward(), SQUARE);
    // The reply alone does not show that the renter's client has let the visitor go, so the entity
    // has to vanish too.
    ASSERT_TRUE(AdvanceUntil([] { return Root().EcsWorld->GetEntityByNetID("guest") == nullptr; }));
    EXPECT_EQ(GameSpaceInfo::Instance().GetCurrentSceneCode(), TENT) << "the renter stays";
    EXPECT_THAT(Toasts(), IsEmpty());
}

}  // namespace
}  // namespace vantoro
