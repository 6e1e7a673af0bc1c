/*
 * Follows a notice from the server's push to the lines that scroll over the HUD's strip. The time
 * left to play is worked out from the notice's start, its length and the server's clock. While
 * time is left the strip slides open and sends one copy after another, and once it runs out the
 * last line leaves and the strip slides shut. A newer notice takes over between copies, and
 * NoticeInfo keeps notices while no HUD is open. The clock has to be set before any notice, and
 * OpenHud has to run before the helpers that read the strip.
 */
#include "framework/core/conversions.h"
#include "framework/core/timer_mgr.h"
#include "social/hud/game_panel.h"
#include "social/notices/notice_info.h"
#include "social/notices/notice_panel.h"
#include "social/notices/notice_text_move.h"
#include "social/server_time.h"
#include "support/connected_test.h"

namespace vantoro {
namespace {

/// The HUD with its marquee, and notices pushed by the server at a known server time.
class NoticesTest : public ConnectedTest {
protected:
    // Start times are counted back from the same SERVER_TIME, which makes the time left
    // predictable: a notice of 20 s that started 5 s ago has 15 s to go.
    NoticesTest() {
        msg::MsgServerPush clock;
        clock.set_timenow(SERVER_TIME);
        Deliver(clock);
    }

    void OpenHud() {
        Root().UIRoot->Show<GamePanel>();
        strip = SceneObject::FindInScene<NoticePanel>();
    }

    /// Starting `startedAgo` seconds ago, for `seconds`.
    void Push(const std::string& text, int seconds, int startedAgo = 0) {
        msg::MsgNoticePush notice;
        notice.set_triggerstring(text);
        notice.mutable_conf()->set_duration(4);
        // showtimes carries the moment of the start and interval the length of play in seconds.
        notice.mutable_conf()->set_showtimes(static_cast<int>(SERVER_TIME - startedAgo));
        notice.mutable_conf()->set_interval(seconds);
        Deliver(notice);
        // Receiving a notice is itself logged as an error that contains "收到:". Taking these
        // entries here clears the log for later checks and fails on any other error.
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("收到:")) << error;
    }

    /// The texts of the lines on the strip, the oldest first.
    std::vector<std::string> Lines() const {
        std::vector<std::string> texts;
        for (const auto& line : strip->Lines()) {
            if (line) texts.push_back(line->Root().As<ui::Text>().GetText());
        }
        return texts;
    }

    float StripWidth() const { return strip->Root().Find("noticeBg").Size().x; }

    /// Runs frames until the newest line's right end has passed x.
    void UntilNewestPasses(float x) {
        // Lines move left, so this waits for x to fall. It also ends when the strip is empty or
        // after 3600 rounds, without reporting which, so the caller has to check the outcome.
        for (int frame = 0; frame < 60 * 60 && !strip->Lines().empty() && strip->Lines().back()->PosX() > x; ++frame) {
            Frames();
        }
    }

    Ref<NoticePanel> strip;
};

TEST_F(NoticesTest, ANoticeOpensTheStripScrollsCopiesWhileItPlaysAndThenCloses) {
    OpenHud();
    EXPECT_EQ(StripWidth(), 0);
    Push("今晚八点广场有烟花", 20, 5);
    Frames();
    EXPECT_THAT(Lines(), ElementsAre("今晚八点广场有烟花"));
    const float start = strip->Lines()[0]->PosX();
    EXPECT_NEAR(start, strip->Lines()[0]->Root().Size().x, 1) << "the line starts just beyond the right edge";

    Advance(NoticePanel::SLIDE_SECONDS);
    EXPECT_TRUE(strip->IsShown());
    EXPECT_NEAR(StripWidth(), NoticePanel::SHOWNOTICEX, 0.5);
    // The line already scrolls while the strip is still sliding open.
    EXPECT_NEAR(strip->Lines()[0]->PosX(), start - NoticeTextMove::SPEED * NoticePanel::SLIDE_SECONDS, 2);

    UntilNewestPasses(NoticePanel::NEXTNOTICETEXTPOSX);
    Frames();
    EXPECT_THAT(Lines(), ElementsAre("今晚八点广场有烟花", "今晚八点广场有烟花")) << "a copy follows at x -260";

    // 15 s of play were left, counted while the strip is open: about 3 of them have gone.
    Advance(8);
    EXPECT_TRUE(strip->IsPlaying());
    // About 12 s were left and 8 have gone, so these 5 use up the rest. Playing still ends only
    // once the newest line has run out, hence the wait that follows.
    Advance(5);
    UntilNewestPasses(NoticePanel::ENDNOTICETEXTPOSX);
    Frames();
    EXPECT_FALSE(strip->IsPlaying());
    Advance(NoticePanel::SLIDE_SECONDS + 0.1f);
    EXPECT_FALSE(strip->IsShown());
    EXPECT_EQ(StripWidth(), 0);
    EXPECT_THAT(Lines(), IsEmpty()) << "closing destroys the lines";
    EXPECT_FALSE(user.Sees("今晚八点广场有烟花"));
}

TEST_F(NoticesTest, LinesThatReachTheLeftEndAreDestroyed) {
    OpenHud();
    Push("一条很短的通知", 60);
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Frames();
        // The margin of 2 allows for the last step, which can carry a line slightly past the mark
        // before it is destroyed.
        for (const auto& line : strip->Lines()) ASSERT_GT(line->PosX(), NoticePanel::DESNOTICEX - 2);
    }
    // With two lines or more at the end, the loop above did watch copies and not an empty strip.
    EXPECT_GE(Lines().size(), 2u);
}

TEST_F(NoticesTest, ANoticeWhoseTimeIsOverIsDroppedAndEndsTheOneThatPlays) {
    OpenHud();
    Push("第一条", 60);
    Advance(2);
    // Built by hand because Push would fail on the extra error that a dropped notice logs. It
    // started 30 s ago and lasts 30 s, so nothing is left: zero already counts as over.
    msg::MsgNoticePush late;
    late.set_triggerstring("过期了");
    late.mutable_conf()->set_duration(4);
    late.mutable_conf()->set_showtimes(static_cast<int>(SERVER_TIME - 30));
    late.mutable_conf()->set_interval(30);
    Deliver(late);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("公告消息播放时间计算小于0不播放此条公告")));
    // LoopDuration is shared: the late notice has replaced the roughly 58 s that the first one
    // still had, which is why that one stops after its current line.
    EXPECT_LE(NoticeInfo::Instance().LoopDuration, 0);

    UntilNewestPasses(NoticePanel::ENDNOTICETEXTPOSX);
    Frames();
    EXPECT_FALSE(strip->IsPlaying()) << "the first notice stops repeating";
    EXPECT_THAT(Lines(), ElementsAre("第一条"));
}

TEST_F(NoticesTest, OfTwoNoticesInOneFrameTheSecondTakesOverFromTheNextCopy) {
    OpenHud();
    msg::MsgNoticePush first, second;
    for (const auto& [notice, text] : {std::pair{&first, "先来的"}, std::pair{&second, "后到的"}}) {
        notice->set_triggerstring(text);
        notice->mutable_conf()->set_duration(4);
        notice->mutable_conf()->set_showtimes(static_cast<int>(SERVER_TIME));
        notice->mutable_conf()->set_interval(60);
    }
    peer.Send(first);
    peer.Send(second);
    std::vector<std::string> received;
    // Each receipt logs one entry, so two entries mean that both notices have arrived.
    Await("both notices", [&] {
        for (auto& error : log.TakeErrors()) received.push_back(std::move(error));
        return received.size() == 2;
    });
    Frames();
    EXPECT_THAT(Lines(), ElementsAre("先来的"));
    // The first line is not cut short. Each round lets the newest line pass the mark that calls
    // the next copy, and both copies carry the second text.
    for (int copy = 0; copy < 2; ++copy) {
        UntilNewestPasses(NoticePanel::NEXTNOTICETEXTPOSX);
        Frames();
    }
    EXPECT_THAT(Lines(), ElementsAre("先来的", "后到的", "后到的"));
}

TEST_F(NoticesTest, ANoticeWaitsForTheNextHudAndThePlayingOneResumesFirst) {
    // No strip exists yet; Push does not touch it, so it may run before OpenHud.
    Push("没有人看见", 60);
    OpenHud();
    Frames();
    EXPECT_THAT(Lines(), ElementsAre("没有人看见"));

    Root().UIRoot->Hide<GamePanel>();
    Push("稍后再播", 60);
    Frames();
    // Besides showing the HUD again, this looks the strip up anew, so that the checks do not read
    // the one from before the hiding.
    OpenHud();
    Frames();
    EXPECT_THAT(Lines(), ElementsAre("没有人看见")) << "the one that played resumes from a fresh copy";
    EXPECT_TRUE(NoticeInfo::Instance().CurNotice);
    EXPECT_FALSE(NoticeInfo::Instance().IsResetNotice());
}

TEST_F(NoticesTest, ANoticeThatComesWhileTheStripClosesOpensItAgain) {
    OpenHud();
    Push("先走一步", 2);
    // A strip that has not started does not play either, so the first two rounds run regardless;
    // otherwise the loop could end before the notice begins.
    for (int frame = 0; frame < 60 * 30 && (frame < 2 || strip->IsPlaying()); ++frame) Frames();
    ASSERT_FALSE(strip->IsPlaying());
    // Half a slide leaves the strip partly closed when the next notice arrives.
    Advance(NoticePanel::SLIDE_SECONDS / 2);
    Push("又来一条", 30);
    Frames();
    Advance(NoticePanel::SLIDE_SECONDS + 0.1f);
    EXPECT_TRUE(strip->IsPlaying());
    EXPECT_TRUE(strip->IsShown());
    EXPECT_NEAR(StripWidth(), NoticePanel::SHOWNOTICEX, 0.5);
    // Only the new text is required, since a line of the first notice may still be on the strip.
    EXPECT_THAT(Lines(), Contains("又来一条"));
}

}  // namespace
}  // namespace vantoro
