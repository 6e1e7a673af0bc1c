/*
 * Checks speech bubbles over avatars and the bar in which the user types them. The user's own line
 * travels from the input field to the server and becomes a bubble when the answer comes, while the
 * lines of others arrive as pushes. Bubbles are read from the stack belonging to a uid, so most
 * checks go through StackOf and BubblesOf. The later tests are about touches: which of them the
 * bar keeps, which close it and what lies beneath it.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "framework/ui/ui_root.h"
#include "social/bubbles/bubble_msg_input_panel.h"
#include "social/bubbles/bubble_msg_root_ui.h"
#include "social/head_fixture.h"

namespace vantoro {
namespace {

class BubblesTest : public HeadUITest {
protected:
    // Passes over stacks that are being destroyed, which can still be among the children, and
    // returns null when the uid has none.
    static BubbleMsgRootUI* StackOf(const std::string& uid) {
        for (const auto& item : Panel().Find("bubbleMsgRoot").Children()) {
            auto* stack = item.GetComponent<BubbleMsgRootUI>();
            if (stack && !stack->IsDying() && stack->uid == uid) return stack;
        }
        return nullptr;
    }
    /// The texts of the stack's bubbles, the newest first.
    static std::vector<std::string> BubblesOf(const std::string& uid) {
        // Needs a stack to exist for the uid, since the result of StackOf is used without a check.
        // Bubbles being destroyed are left out, so an empty result means that none is still live.
        std::vector<std::string> texts;
        for (const auto& bubble : StackOf(uid)->Root().Children()) {
            if (!bubble.Object().IsDying()) texts.push_back(bubble.Find<ui::Text>("infoText").GetText());
        }
        return texts;
    }
    static bool BarOpen() { return Root().UIRoot->GetTargetPanelIsOpen<BubbleMsgInputPanel>(); }
    ui::InputField Field() const { return user.Find("superInputField").As<ui::InputField>(); }

    void Say(const std::string& uid, const std::string& text) {
        msg::MsgBubblePush push;
        push.set_uid(uid);
        push.set_content(text);
        Deliver(push);
    }
};

TEST_F(BubblesTest, TheOwnLineGoesUpOverTheOwnAvatarOnceTheServerTakesIt) {
    user.Tap("bubbleMsgBtn");
    ASSERT_TRUE(BarOpen());
    EXPECT_TRUE(Field().IsFocused()) << "the bar opens with the keyboard up";
    // Typed without tapping the field first, which works because the bar opens with the field
    // focused.
    user.Type("  <b>你好</b> 😀");
    user.Tap("sendMsgBut");
    const auto sent = NextRequest<msg::MsgSendBubbleReq>();
    EXPECT_EQ(sent.content(), "  <b>你好</b> 😀") << "sent as typed";
    EXPECT_EQ(sent.req().uid(), UID);
    EXPECT_EQ(Field().GetText(), "");
    EXPECT_TRUE(BarOpen()) << "the bar stays for the next line";
    Frames();
    EXPECT_THAT(BubblesOf(UID), IsEmpty()) << "nothing shows before the answer";

    Reply<msg::MsgSendBubbleResp>(sent);
    Frames();
    EXPECT_THAT(BubblesOf(UID), ElementsAre("  <b>你好</b> 😀")) << "shown literally";

    // The field was emptied by the first send, so this tap has nothing to send and the request
    // count stays at 1.
    user.Tap("sendMsgBut");
    Frames();
    EXPECT_THAT(peer.Received<msg::MsgSendBubbleReq>(), SizeIs(1)) << "an empty field sends nothing";
}

TEST_F(BubblesTest, ARefusedLineIsToldAndShowsNoBubble) {
    user.Tap("bubbleMsgBtn");
    user.Type("喂");
    user.Tap("sendMsgBut");
    Reply<msg::MsgSendBubbleResp>(NextRequest<msg::MsgSendBubbleReq>(), {}, 4555);
    Frames();
    EXPECT_THAT(Toasts(), SizeIs(1));
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Bubble Info Send Server Error! : 4555")));
    EXPECT_THAT(BubblesOf(UID), IsEmpty());
}

TEST_F(BubblesTest, BubblesStackNewestAtTheBottomAndEndOldestFirst) {
    Appear({Player("kai", 6000, 5000)});
    Frames();
    // The three lines are spoken at 0, 1 and 2 s, so that each one's end can be told apart below.
    Say("kai", "一");
    Advance(1);
    Say("kai", "二");
    Advance(1);
    Say("kai", "三");
    Frames();
    ASSERT_THAT(BubblesOf("kai"), ElementsAre("三", "二", "一"));
    const auto bubbles = StackOf("kai")->Root().Children();
    // The newest bubble sits at height 0. Each older one starts where the one below it ends, plus
    // a gap of 24.
    EXPECT_EQ(bubbles[0].AnchoredPosition().y, 0);
    for (std::size_t i = 1; i < bubbles.size(); ++i) {
        EXPECT_NEAR(bubbles[i].AnchoredPosition().y, bubbles[i - 1].AnchoredPosition().y + bubbles[i - 1].Size().y + 24,
                    0.01f);
    }
    // The stack hangs at the screen position of a point 2.5 units above the avatar, give or take
    // one pixel.
    const Vec2 over = OnScreen(Avatar("kai").GetSceneObject().Position() + 2.5f * UP);
    EXPECT_NEAR(glm::distance(StackOf("kai")->Root().ScreenPosition(), over), 0, 1);

    Advance(1.1f);  // 3.1 s after the first
    EXPECT_THAT(BubblesOf("kai"), ElementsAre("三", "二"));
    // Now 4.1 s after the first line: "二" is 3.1 s old and gone, "三" is 2.1 s old and stays. One
    // more second ends that one too.
    Advance(1);
    EXPECT_THAT(BubblesOf("kai"), ElementsAre("三"));
    Advance(1);
    EXPECT_THAT(BubblesOf("kai"), IsEmpty());

    // A line from someone without an avatar in the scene must not create a stack.
    Say("nobody here", "嗨");
    Frames();
    EXPECT_FALSE(StackOf("nobody here"));
}

TEST_F(BubblesTest, TheOwnStackGivesWayToTheOwnButtons) {
    Say(UID, "我");
    user.TapAt(BodyOf(UID));
    ASSERT_TRUE(ButtonsOpen());
    // The stack is hidden, not destroyed: StackOf still finds it, and its root is merely inactive
    // until the buttons close.
    EXPECT_FALSE(StackOf(UID)->Root().IsActive());
    user.TapAt(BodyOf(UID) + Vec2(0, -400));
    Frames();
    EXPECT_TRUE(StackOf(UID)->Root().IsActive());
}

TEST_F(BubblesTest, TheFirstTapOutsideLowersTheKeyboardAndTheSecondClosesTheBar) {
    Root().KeyBoardHeight = 900;  // as a phone reports it
    user.Tap("bubbleMsgBtn");
    user.Type("不发了");
    user.Tap("globalCloseBut");
    EXPECT_TRUE(BarOpen());
    EXPECT_FALSE(Field().IsFocused());
    EXPECT_EQ(Field().GetText(), "") << "what was typed is dropped";

    // Focusing the field again brings back the first stage, so two more taps are needed to close
    // the bar.
    user.Tap("superInputField");
    Frames();
    user.Tap("globalCloseBut");
    EXPECT_TRUE(BarOpen()) << "editing again starts the count afresh";
    user.Tap("globalCloseBut");
    EXPECT_FALSE(BarOpen());

    user.Tap("bubbleMsgBtn");
    ASSERT_TRUE(BarOpen());
    user.Tap("bubbleMsgBtn");
    EXPECT_FALSE(BarOpen()) << "the HUD's button closes it too";
}

TEST_F(BubblesTest, WithNoKeyboardUpOneTouchOutsideClosesTheBarAndIsTheBars) {
    auto* joystick = SceneObject::FindInScene<ui::Joystick>();
    ASSERT_TRUE(joystick);
    int walks = 0;
    // Counts how often the joystick starts a walk, to show whether a touch got past the bar.
    joystick->moveStarted.Add(&listening, [&] { ++walks; });
    const Vec2 outside = BodyOf(UID) + Vec2(0, -400);
    for (const bool drags : {false, true}) {
        SCOPED_TRACE(drags ? "a drag" : "a tap");
        Advance(1);
        user.Tap("bubbleMsgBtn");
        ASSERT_TRUE(BarOpen());
        Advance(1);
        if (drags) {
            user.Drag(outside, {0, 300});
        } else {
            user.TapAt(outside);
        }
        Frames();
        EXPECT_FALSE(BarOpen());
    }
    EXPECT_EQ(walks, 0);
    // The count stayed at 0 for both the tap and the drag that closed the bar. The same drag with
    // the bar gone must raise it to 1, which also proves that the counter works.
    user.Drag(outside, {0, 300});
    EXPECT_EQ(walks, 1) << "the next touch walks";
}

TEST_F(BubblesTest, TheBarLiesWholeOverTheTeamBarAtTheFootOfTheScreen) {
    Appear({Player("kai", 7600, 4000)});
    Frames();
    msg::MsgRoomInfoPush room;
    room.set_roomid("room-1");
    room.set_changetype(3);  // created
    // The user and "kai" are both members, and this push is what brings up the team bar that the
    // bubble bar must cover.
    for (const auto* uid : {"kai", UID}) room.add_members()->set_uid(uid);
    Deliver(room);
    ASSERT_TRUE(AdvanceUntil([&] { return user.Sees("chatButton"); }));

    user.Tap("bubbleMsgBtn");
    user.Type("一起走吧");
    for (const auto& control : user.Controls()) {
        EXPECT_THAT(control.name, Not(AnyOf("chatButton", "voiceButton", "profileBut"))) << "under the bubble bar";
    }
    // The team bar's chat button lies under the send button.
    user.TapAt(user.CentreOf("chatButton"));
    // The tap was aimed at the centre of the chat button but must reach the send button above it:
    // the bubble goes out, and the chat bar does not open.
    EXPECT_EQ(NextRequest<msg::MsgSendBubbleReq>().content(), "一起走吧");
    EXPECT_FALSE(user.Sees("chatMsgBar"));
    user.Tap("bubbleMsgBtn");
    EXPECT_FALSE(BarOpen()) << "the HUD's button stays over the bar's outside";
}

TEST_F(BubblesTest, TheBarRidesOnTheKeyboard) {
    user.Tap("bubbleMsgBtn");
    // The height changes while the bar is already open, so the bar has to follow it and not just
    // read it on opening.
    Root().KeyBoardHeight = 900;
    Frames();
    EXPECT_EQ(user.Find("rootTrans").AnchoredPosition().y, 900);
}

}  // namespace
}  // namespace vantoro
