/*
 * Plays two talks between Ann, whose client is tapped and typed at in a window, and Ben, who
 * writes protocol frames straight to his socket. Both meet on one sandbox, and the fixture's
 * constructor has them in Ann's home before a test body starts. What Ben sends is judged by what
 * comes up on Ann's side, not by the reply to him. Both tests end by taking the logged errors and
 * accept just those that contain "unknown behaviour".
 */
#include "engine/render/camera.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/ui/ui_root.h"
#include "journeys/real_content.h"
#include "sandbox/sandbox.h"
#include "sandbox/sandbox_test.h"
#include "session/launch/scene_state_tool.h"
#include "social/moods/mood_bubble_ui.h"
#include "support/client_test.h"
#include "support/travel.h"
#include "world/components/avatar_markers.h"

namespace vantoro {
namespace {

/// Ann, in a real window, with Ben beside her in her home; Ben is a bare client of the same sandbox.
class TalkingJourney : public ClientTest {
protected:
    TalkingJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        // Listens before the handshake below, so that its reply finds the handler in place and the
        // account info is filled from it.
        Root().Net->Listen<msg::MsgConnectResp>(
            &scope, [](const msg::MsgConnectResp& reply) { AccountManager::Instance().AccountInfo = reply.player(); });
        const auto welcomed = ShakeHands(server, "ann", scope, 101, "小安");
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        SceneStateTool::MsgEnterScenceReq(ANN_HOME);
        EXPECT_TRUE(AwaitArrival(ANN_HOME));

        msg::basePlayer profile;
        profile.set_uid("ben");
        profile.set_nickname("小贝");
        profile.set_model(104);
        server.IssuePassport(profile);  // known from now on, with his looks
        ben = EnterAs(server, "ben", ANN_HOME);
        EXPECT_TRUE(AdvanceUntil([] { return Root().EcsWorld->GetEntityByNetID("ben") != nullptr; }));
        // A step apart, so that what floats over each can be told apart; Ben stands on Ann's left.
        Root().Event->FireNow(
            ConstraintPlayPosEvent{.ConstraintPos = {8.5f, 0, 4.5f}, .ConstraintObjects = ConstraintObject::Player});
        Advance(0.5f);
    }

    /// What Ben asks is answered to him alone; Ann sees what comes of it.
    void BenSends(const IMessage& request) { ben->socket.Write(EncodeFrame(request).value()); }

    /// A tap on the middle of Ann's avatar, which opens her buttons.
    void TapAnn() {
        // The tap is aimed 0.9 units above the avatar's position: an avatar at (8.5, 0, 4.5) is
        // tapped at (8.5, 0.9, 4.5). Position and camera are read afresh on each call, so it also
        // works after Ann has moved.
        const Vec3 body = Root().EcsWorld->GetPlayerEntity()->GetSceneObject().Position() + 0.9f * UP;
        const Vec3 point = Camera::Main()->WorldToScreen(body);
        user.TapAt({point.x, point.y});
    }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox", .residents = 0}};
    // Null until the constructor has entered him; BenSends dereferences it unchecked. Declared
    // after the server, so he is destroyed before it.
    std::unique_ptr<sandbox::GameClient> ben;
    Scope scope;
};

TEST_F(TalkingJourney, BubblesStackOverBothAvatars) {
    // Each line must be on screen before the next is sent, which fixes the order in which the
    // bubbles stack.
    for (const auto* line : {"嗨，小安！", "你的小屋真好看 🌷"}) {
        msg::MsgSendBubbleReq bubble;
        bubble.set_content(line);
        BenSends(bubble);
        ASSERT_TRUE(AdvanceUntil([&] { return user.Sees(line); }));
        Advance(0.5f);
    }
    user.Tap("bubbleMsgBtn");
    user.Type("谢谢，欢迎常来玩");
    user.Tap("sendMsgBut");
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("谢谢，欢迎常来玩"); }));
    Advance(0.3f);
    Screenshot("bubbles");
    // Waits for the oldest bubble alone to go; the later ones may still be up when the test ends.
    ASSERT_TRUE(AdvanceUntil([&] { return !user.Sees("嗨，小安！"); })) << "a bubble lasts a few seconds";
    for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
}

TEST_F(TalkingJourney, MoodsShowOverTheAvatarsAndDoNotDisturbMarksTheName) {
    msg::MsgEmoChangeReq mood;
    mood.set_emoji("6");
    mood.set_content("有点困了，想喝杯咖啡");
    BenSends(mood);
    TapAnn();
    ASSERT_TRUE(user.Sees("userMoodButton"));
    user.Tap("userMoodButton");
    ASSERT_TRUE(user.Sees("confirmBut"));
    Advance(0.3f);
    Screenshot("mood_editor");
    user.Tap("inputField");
    user.Type("今天也要开心 ✨");
    // Index 1 is the panel's second child, so this tap depends on the order of the children.
    user.TapAt(user.Find("panel").Children().at(1).ScreenPosition());
    user.Tap("confirmBut");
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("moodImage"); }));
    Advance(0.3f);
    // Bubbles of both avatars may hang under this root, so Ben's is picked by its uid; children
    // without the component are skipped.
    for (const auto& item : Root().UIRoot->Root().Find("PlayerHeadUI").Find("moodBubbleRoot").Children()) {
        const auto* bubble = item.GetComponent<MoodBubbleUI>();
        if (bubble && bubble->uid == "ben") user.TapAt(bubble->Root().Find("bubbleBut").ScreenPosition());
    }
    Advance(0.3f);
    Screenshot("moods");

    TapAnn();
    user.Tap("bannedBtn");
    // The state is read from the component on Ann's own entity; the mark by her name is left to
    // the screenshot.
    ASSERT_TRUE(AdvanceUntil([] { return Root().EcsWorld->GetPlayerEntity()->HasComponent<PlayerBannedPostCom>(); }));
    Advance(0.3f);
    Screenshot("do_not_disturb");
    for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
}

}  // namespace
}  // namespace vantoro
