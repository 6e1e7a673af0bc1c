/*
 * Drives the mood editor and the mood bubbles from both ends, with taps and typed text from the
 * user and messages from a scripted server, and checks what shows on screen. A mood leaves the
 * editor as a MsgEmoChangeReq, is written to the user's CharacterInfoCom once the MsgEmoChangeResp
 * arrives, and reaches the bubble from there. Moods also come in unasked by MsgEmoChangePush. So
 * the tests act, take the request, reply, run a frame and only then look. The last test checks how
 * a stack of chat bubbles makes room for a mood.
 */
#include "engine/ui/input_field.h"
#include "framework/ui/ui_root.h"
#include "social/bubbles/bubble_msg_root_ui.h"
#include "social/head_fixture.h"
#include "social/moods/mood_bubble_ui.h"
#include "social/moods/mood_msg_input_panel.h"
#include "world/components/character_info_com.h"

namespace vantoro {
namespace {

class MoodsTest : public HeadUITest {
protected:
    // Walks the children of moodBubbleRoot and passes over dying bubbles, so that one on its way
    // out is not taken for its successor with the same uid. Returns null if none matches; Shows
    // and PictureOf need a bubble to exist for the uid.
    static MoodBubbleUI* BubbleOf(const std::string& uid) {
        for (const auto& item : Panel().Find("moodBubbleRoot").Children()) {
            auto* bubble = item.GetComponent<MoodBubbleUI>();
            if (bubble && !bubble->IsDying() && bubble->uid == uid) return bubble;
        }
        return nullptr;
    }
    static bool Shows(const std::string& uid) { return BubbleOf(uid)->IsShown(); }
    static std::string PictureOf(const std::string& uid) {
        return BubbleOf(uid)->Root().Find("moodImage").Get<std::string>("source");
    }
    static CharacterInfoCom& InfoOf(const std::string& uid) { return *Avatar(uid).GetComponent<CharacterInfoCom>(); }
    static bool EditorOpen() { return Root().UIRoot->GetTargetPanelIsOpen<MoodMsgInputPanel>(); }

    void OpenEditor() {
        user.TapAt(BodyOf(UID));
        user.TapAt(Buttons("userInHomeButtons").Find<ui::Button>("userMoodButton").ScreenPosition());
        ASSERT_TRUE(EditorOpen());
    }
    /// Types into the editor's field and confirms.
    void SetMood(const std::string& text) {
        OpenEditor();
        user.Tap("inputField");
        user.Type(text);
        user.Tap("confirmBut");
    }
    // The frame after the delivery lets the bubble follow the changed component before a test
    // looks at it.
    void Push(const std::string& uid, const std::string& emoji, const std::string& text) {
        msg::MsgEmoChangePush push;
        push.set_uid(uid);
        push.mutable_emotion()->set_emoji(emoji);
        push.mutable_emotion()->set_content(text);
        Deliver(push);
        Frames();
    }
};

TEST_F(MoodsTest, TheOwnMoodShowsOnceTheServerTakesIt) {
    OpenEditor();
    EXPECT_EQ(user.Find("emojiImage").Get<std::string>("source"), "ui/emotions/happy.svg");
    EXPECT_TRUE(user.Sees("emojiPanel")) << "the grid opens with the editor";
    user.Tap("inputField");
    user.Type("  想喝咖啡 <i>☕</i>");
    const auto cells = user.Find("panel").Children();
    ASSERT_THAT(cells, SizeIs(8));
    // Cells count from 0 and emoji ids from 1, so cells[2] is the third picture and goes out as
    // "3" below.
    user.TapAt(cells[2].ScreenPosition());
    EXPECT_EQ(user.Find("emojiImage").Get<std::string>("source"), "ui/emotions/love.svg");
    EXPECT_TRUE(user.Sees("emojiPanel")) << "choosing keeps the grid open";
    user.Tap("confirmBut");
    EXPECT_FALSE(EditorOpen());

    const auto sent = NextRequest<msg::MsgEmoChangeReq>();
    // The text travels as typed: neither the two leading spaces nor the tags are stripped.
    EXPECT_EQ(std::tie(sent.emoji(), sent.content()), std::make_tuple("3", "  想喝咖啡 <i>☕</i>"));
    Frames();
    EXPECT_FALSE(Shows(UID)) << "nothing shows before the answer";
    Reply<msg::MsgEmoChangeResp>(sent);
    Frames();
    // Asserted rather than expected, since the checks that follow are about a bubble that shows.
    ASSERT_TRUE(Shows(UID));
    EXPECT_EQ(PictureOf(UID), "ui/emotions/love.svg");
    EXPECT_EQ(BubbleOf(UID)->Root().Find<ui::Text>("moodMsg").GetText(), "  想喝咖啡 <i>☕</i>") << "shown literally";
    EXPECT_TRUE(BubbleOf(UID)->Root().Find("featureBut").IsActive()) << "the own bubble can be edited";
    // The bubble hangs 2 units above the avatar's position. The point is projected to the screen,
    // where the two may differ by at most 1.
    const Vec2 over = OnScreen(Avatar(UID).GetSceneObject().Position() + 2.0f * UP);
    EXPECT_NEAR(glm::distance(BubbleOf(UID)->Root().ScreenPosition(), over), 0, 1);

    user.TapAt(BubbleOf(UID)->Root().Find("featureBut").ScreenPosition());
    ASSERT_TRUE(EditorOpen());
    EXPECT_FALSE(Shows(UID)) << "the own bubble gives way to the editor";
    EXPECT_EQ(user.Find("inputField").As<ui::InputField>().GetText(), "  想喝咖啡 <i>☕</i>");
    EXPECT_EQ(user.Find("emojiImage").Get<std::string>("source"), "ui/emotions/love.svg");
    Advance(0.5f);  // sooner, it would be the second tap of a double tap that opened the editor
    user.TapAt(BodyOf(UID) + Vec2(0, -500));  // on the mask, away from the avatar
    EXPECT_FALSE(EditorOpen());
    // The bubble comes back on the frame after the editor closes, not within the tap itself.
    Frames();
    EXPECT_TRUE(Shows(UID));
}

TEST_F(MoodsTest, ABlankMoodIsRefusedAndADeletionWaitsForTheServer) {
    // U+3000 is the ideographic space, here between two ordinary ones, so the blank check has to
    // know more than ASCII white space. The editor closes although the mood is refused.
    SetMood(" \u3000 ");
    EXPECT_THAT(Toasts(), ElementsAre("心情输入不能为空"));
    EXPECT_FALSE(EditorOpen());
    Frames();
    EXPECT_THAT(peer.Received<msg::MsgEmoChangeReq>(), IsEmpty());

    // Written straight into the component, without a round trip to the server, to give the
    // deletion something to delete.
    InfoOf(UID).emoji = "2";
    InfoOf(UID).emotionContent = "忙";
    Frames();
    OpenEditor();
    user.Tap("deleteMoodMsgBut");
    EXPECT_FALSE(EditorOpen());
    const auto sent = NextRequest<msg::MsgEmoChangeReq>();
    // A deletion is an ordinary change request with both fields empty; joining them checks both at
    // once.
    EXPECT_EQ(sent.emoji() + sent.content(), "");
    Frames();
    EXPECT_TRUE(Shows(UID)) << "until the server takes it";
    Reply<msg::MsgEmoChangeResp>(sent);
    Frames();
    EXPECT_FALSE(Shows(UID));
}

TEST_F(MoodsTest, EachAnswerAppliesTheChangeThatItAnswers) {
    SetMood("早");
    SetMood("午");
    // Both requests are out before either is answered. If an answer applied the latest text
    // instead of its own, the first reply would already set "午".
    const auto first = NextRequest<msg::MsgEmoChangeReq>(), second = NextRequest<msg::MsgEmoChangeReq>();
    Reply<msg::MsgEmoChangeResp>(first);
    EXPECT_EQ(InfoOf(UID).emotionContent, "早");
    Reply<msg::MsgEmoChangeResp>(second);
    EXPECT_EQ(InfoOf(UID).emotionContent, "午");

    SetMood("晚");
    // The nonzero code makes this answer a refusal: the mood stays at "午" and one toast appears.
    Reply<msg::MsgEmoChangeResp>(NextRequest<msg::MsgEmoChangeReq>(), {}, 4555);
    Frames();
    EXPECT_EQ(InfoOf(UID).emotionContent, "午") << "a refused change changes nothing";
    EXPECT_THAT(Toasts(), SizeIs(1));
}

TEST_F(MoodsTest, PushedMoodsShowOverTheirAvatarsAndATapShowsTheTextForAWhile) {
    Appear({Player("kai", 6000, 5000), Player("mia", 9000, 5000)});
    Push("kai", "8", "今天好累");
    Push("mia", "2", "");
    Push(UID, "99", "别人说的");
    EXPECT_TRUE(Shows("kai"));
    EXPECT_EQ(PictureOf("kai"), "ui/emotions/angry.svg");
    EXPECT_FALSE(BubbleOf("kai")->Root().Find("featureBut").IsActive());
    EXPECT_FALSE(Shows("mia")) << "an emoji without text shows nothing";
    // mia does have a MoodBubbleUI, which BubbleOf finds; what is missing is its content,
    // bubbleBut included.
    EXPECT_FALSE(BubbleOf("mia")->Root().FindOptional("bubbleBut")) << "nor is anything made for it";
    EXPECT_EQ(InfoOf(UID).emotionContent, "别人说的") << "a push about the user is applied too";
    EXPECT_EQ(PictureOf(UID), "ui/emotions/happy.svg") << "an emoji that the table lacks shows the first";

    const auto text = BubbleOf("kai")->Root().Find("bubbleInfo");
    EXPECT_FALSE(text.IsActive());
    user.TapAt(BubbleOf("kai")->Root().Find("bubbleBut").ScreenPosition());
    EXPECT_TRUE(text.IsActive());
    Advance(1.5f);
    user.TapAt(BubbleOf("kai")->Root().Find("bubbleBut").ScreenPosition());
    // By now 2.1 s have passed since the first tap but only 0.6 s since the second, so a timer
    // restarted by the second tap would still show the text.
    Advance(0.6f);
    EXPECT_FALSE(text.IsActive()) << "a second tap does not make it last longer";
    // The taps stay with the bubble and do not open the buttons of the avatar beneath it.
    EXPECT_FALSE(ButtonsOpen());

    // A uid without an avatar costs exactly one logged error.
    Push("nobody", "1", "嗨");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Get entity is null! NetID is : nobody")));
}

TEST_F(MoodsTest, ChatBubblesRiseAboveAMood) {
    Appear({Player("kai", 6000, 5000)});
    Frames();
    // Returns (-1, -1) when the uid has no stack, so a missing stack fails the distance check
    // below instead of being dereferenced.
    const auto stackOf = [](const std::string& uid) {
        for (const auto& item : Panel().Find("bubbleMsgRoot").Children()) {
            auto* stack = item.GetComponent<BubbleMsgRootUI>();
            if (stack && stack->uid == uid) return stack->Root().ScreenPosition();
        }
        return Vec2(-1);
    };
    const Vec3 origin = Avatar("kai").GetSceneObject().Position();
    msg::MsgBubblePush said;
    said.set_uid("kai");
    said.set_content("你好");
    Deliver(said);
    EXPECT_NEAR(glm::distance(stackOf("kai"), OnScreen(origin + 2.5f * UP)), 0, 1);
    Push("kai", "1", "嗨");
    // The mood lifts the stack from 2.5 to 3.8 units above the avatar, 1.3 higher. The stack is
    // looked up anew for each check, while origin is read once because the avatar stands still.
    EXPECT_NEAR(glm::distance(stackOf("kai"), OnScreen(origin + 3.8f * UP)), 0, 1);
}

}  // namespace
}  // namespace vantoro
