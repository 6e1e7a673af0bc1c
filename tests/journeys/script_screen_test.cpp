/*
 * Plays a short exchange in which the test itself acts as the server: a pushed notice opens the
 * script's screen, a tap makes it ask, and the reply must turn up in its text.
 */
#include "protocol/base.pb.h"
#include "support/connected_test.h"

namespace vantoro {
namespace {

/// The sample script's screen in a real window, on a scripted server.
class ScriptScreenJourneyTest : public ConnectedTest {
protected:
    ScriptScreenJourneyTest() : ConnectedTest(Content::Sample, Mode::Window) {
        CopyBundles();
        StartResources();
        Frames();
    }

    void Look(const char* name) {
        Advance(0.6f);
        Screenshot(name);
    }
};

TEST_F(ScriptScreenJourneyTest, OpensOnANoticeAndShowsTheServersAnswer) {
    msg::MsgNoticePush notice;
    notice.set_triggerstring("看看人数");
    Deliver(notice);
    Look("script-screen");
    EXPECT_TRUE(user.Sees("你好呀"));

    user.Tap("ask");
    Advance(1.1f);
    msg::MsgIslandOnlineNumResp reply;
    (*reply.mutable_onlinenum())["101"] = 12;
    // NextRequest takes the question that the tap sent, so the reply answers that very request.
    Reply(NextRequest<msg::MsgIslandOnlineNumReq>(), reply);
    Look("script-reply");
    EXPECT_TRUE(user.Sees("广场上有 12 人"));
}

}  // namespace
}  // namespace vantoro
