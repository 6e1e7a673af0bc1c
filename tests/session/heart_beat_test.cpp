/*
 * Steps the client in game time of 0.3 s a frame against a scripted peer and counts the pings that
 * arrive there. The fixture starts the beat on an open connection; the tests then feed it pongs,
 * silence or an end of the connection.
 */
#include "session/net/heart_beat_manager.h"
#include "session/net_test.h"

namespace vantoro {
namespace {

class HeartBeat : public NetTest {
protected:
    HeartBeat() { heart.StartHeartBeat("secret-passport"); }

    /// How many pings that many frames of 0.3 s send.
    std::size_t PingsIn(int frames) {
        const auto before = peer.Received<msg::MsgPing>().size();
        while (frames-- > 0) engine->Frame(0.3f);
        // This request leaves after the pings on the same connection, so once the peer has it, the
        // pings of these frames have been counted too.
        net.Send(msg::MsgConnectReq());
        NextRequest<msg::MsgConnectReq>();
        return peer.Received<msg::MsgPing>().size() - before;
    }

    void Pong(int code) {
        msg::MsgPong pong;
        pong.set_code(code);
        Deliver(pong);
        Frames();
    }

    HeartBeatManager& heart = HeartBeatManager::Instance();
};

TEST_F(HeartBeat, PingsWithThePassportEveryTenSeconds) {
    for (int round = 0; round < 3; ++round) {
        // 33 frames make 9.9 s, and one more makes 10.2 s. The excess is not carried over: with
        // 0.2 s in hand, the next round would ping within its 33 frames.
        EXPECT_EQ(PingsIn(33), 0);
        EXPECT_EQ(PingsIn(1), 1);
        Pong(200);
    }
    EXPECT_EQ(NextRequest<msg::MsgPing>().sign(), "secret-passport");
    EXPECT_FALSE(log.Has("secret"));
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(HeartBeat, AServerThatLeavesTwoPingsInARowUnansweredIsLostWhenTheNextIsDue) {
    EXPECT_EQ(PingsIn(34), 1);
    Pong(500);  // a failed pong is still an answer
    log.TakeErrors();
    EXPECT_EQ(PingsIn(34), 1);
    EXPECT_EQ(PingsIn(34), 1);
    EXPECT_TRUE(net.IsConnect());
    for (int frame = 0; frame < 34 && net.IsConnect(); ++frame) engine->Frame(0.3f);
    EXPECT_FALSE(net.IsConnect());
    AwaitLoss();
    EXPECT_THAT(notices, ElementsAre("lost"));
    // One answered ping and two unanswered ones; the fourth is never sent, as the connection ends
    // when it falls due.
    EXPECT_EQ(peer.Received<msg::MsgPing>().size(), 3);
}

TEST_F(HeartBeat, LogoutRestartAndALossStopIt) {
    const std::function<void()> stops[] = {[] { Root().Logout(); }, [] { Root().Restart(); }, [&] { peer.Reset(); }};
    for (const auto& stop : stops) {
        heart.StartHeartBeat("passport");
        stop();
        AwaitLoss();
        Connect();
        // 40 frames are 12 s, so a beat that survived would show.
        EXPECT_EQ(PingsIn(40), 0);
    }
    EXPECT_THAT(notices, ElementsAre("connected manual", "connected manual", "lost", "connected"));
}

TEST_F(HeartBeat, AFailedPongRaisesTheErrorEventAndABadPassportAlsoLogsOut) {
    heart.StartHeartBeat("a second start adds no second listener");
    std::vector<int> codes;
    Root().Event->Subscribe<VantoExceptionEvent>(&scope, [&](const auto& e) { codes.push_back(e.code); });
    Pong(200);
    Pong(500);
    EXPECT_TRUE(net.IsConnect());
    Pong(4404);
    EXPECT_FALSE(net.IsConnect());
    // A second pong listener would list each code twice.
    EXPECT_THAT(codes, ElementsAre(500, 4404));
    EXPECT_THAT(Toasts(), ElementsAre(ErrorCodeTable::GetMsg(4404)));
}

}  // namespace
}  // namespace vantoro
