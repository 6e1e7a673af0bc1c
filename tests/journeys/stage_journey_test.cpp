/*
 * Follows one user from listener to speaker to moderator on a stage that others already occupy.
 * The other speakers are plain socket clients made by Anchor, while Ann is the full client whose
 * window is tested. Changes made on the server side reach her client over the network, so the test
 * waits on her own room component or on visible text before each next step. The order matters: the
 * stage is filled, refused to her, given up by one speaker and taken by her before she gets her
 * privilege.
 */
#include <algorithm>
#include <array>

#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "sandbox/sandbox.h"
#include "sandbox/sandbox_test.h"
#include "session/account/account_manager.h"
#include "session/launch/scene_state_tool.h"
#include "support/client_test.h"
#include "support/travel.h"
#include "world/components/player_room_com.h"

namespace vantoro {
namespace {

constexpr char COFFEE[] = "101-03-03";
constexpr char STAGE_ROOM[] = "0301dev1010303";

/// Ann, in a real window, in the coffee shop, where others stand on the stage.
class StageJourney : public ClientTest {
protected:
    StageJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        StartVoiceOn(server, scope);
        const auto welcomed = ShakeHands(server, "ann", scope, 101, "小安");
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        SceneStateTool::MsgEnterScenceReq(COFFEE);
        EXPECT_TRUE(AwaitArrival(COFFEE));
    }

    /// Walks her there at once, and lets the world notice.
    void StandAt(Vec3 at) {
        Root().Event->FireNow(
            ConstraintPlayPosEvent{.ConstraintPos = at, .ConstraintObjects = ConstraintObject::Player});
        Advance(0.2f);
    }

    /// Another user on a bare socket, who goes on the stage.
    std::unique_ptr<sandbox::GameClient> Anchor(const std::string& uid, const std::string& nickname, int model) {
        msg::basePlayer profile;
        profile.set_uid(uid);
        profile.set_nickname(nickname);
        profile.set_model(model);
        server.IssuePassport(profile);  // known from now on, with the looks
        auto client = EnterAs(server, uid, COFFEE);
        msg::MsgEnterOpenMcRangeReq listen;
        listen.set_mcid(STAGE_ROOM);
        client->AskPast<msg::MsgEnterOpenMcRangeResp>(listen);
        msg::MsgOpenMCReq up;
        up.set_want(true);
        EXPECT_EQ(client->AskPast<msg::MsgOpenMCResp>(up).codemsg().code(), 200);
        return client;
    }

    // Looks the component up anew at each call, so no reference is kept between frames. It needs a
    // player entity that has already been given its room component.
    static PlayerRoomCom& Room() { return *Root().EcsWorld->GetPlayerEntity()->GetComponent<PlayerRoomCom>(); }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox", .residents = 0}};
    Scope scope;
};

TEST_F(StageJourney, AFullStageThePromptTheBarAndAModeratorsBar) {
    // These three take up the stage, so that Ann's first request meets a full one.
    const auto ben = Anchor("ben", "小贝", 104), cai = Anchor("cai", "阿才", 102), dou = Anchor("dou", "豆豆", 105);
    StandAt({10.5f, 0, 12.5f});
    ASSERT_TRUE(AdvanceUntil([] { return Room().NationalAnchorMemberPool.size() == 3; }));
    // They walk from the door to their places.
    ASSERT_TRUE(AdvanceUntil([] {
        // An avatar that is not there yet counts as not arrived, so the wait goes on instead of
        // reading a null entity.
        return std::ranges::all_of(std::array{"ben", "cai", "dou"}, [](const char* uid) {
            const auto* avatar = Root().EcsWorld->GetEntityByNetID(uid);
            return avatar && avatar->GetSceneObject().Position().z > 18;
        });
    }));
    Advance(0.5f);
    Screenshot("stage_listener");
    StandAt({10.5f, 0.6f, 17.2f});
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("上麦？"); }));
    user.Tap("_yesBtn");
    Advance(0.3f);
    Screenshot("stage_full");
    // Lets the toast go before the next steps, so that it does not show in the later pictures.
    ASSERT_TRUE(AdvanceUntil([&] { return Toasts().empty(); }));

    // Dou steps down, and Ann takes the place.
    msg::MsgOpenMCReq down;
    down.set_want(false);
    dou->AskPast<msg::MsgOpenMCResp>(down);
    ASSERT_TRUE(AdvanceUntil([] { return Room().NationalAnchorMemberPool.size() == 2; }));
    // Ann still stands on the stage after the refusal. She is moved off it and back on to bring
    // the prompt up again.
    StandAt({10.5f, 0, 12.5f});
    StandAt({10.5f, 0.6f, 17.2f});
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("上麦？"); }));
    Advance(0.5f);
    Screenshot("stage_prompt");
    user.Tap("_yesBtn");
    // Two speakers were left, so a count of three means that Ann is among them.
    ASSERT_TRUE(AdvanceUntil([] { return Room().NationalAnchorMemberPool.size() == 3; }));
    Advance(1);
    EXPECT_FALSE(user.Sees("LockBtn"));
    Screenshot("stage_bar");

    // The privilege is given while she is on the stage, and the button must appear without her
    // coming in again. The check above makes sure that it was not there before.
    server.GrantPrivilege("ann");
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("LockBtn"); }));
    user.Tap("LockBtn");
    ASSERT_TRUE(AdvanceUntil([] { return Room().IsMicBlock; }));
    Advance(0.3f);
    Screenshot("stage_bar_privileged");
    // The refused attempt leaves an error about the full stage, the one kind that is accepted
    // here.
    for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("National Anchor Member Max"));
}

}  // namespace
}  // namespace vantoro
