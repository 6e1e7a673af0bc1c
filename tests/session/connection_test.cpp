/*
 * Checks how the game connection opens, fails, is lost and is closed, against a scripted peer.
 * Each test starts connected, so those about connecting close first. Lines from the peer end up in
 * heard, and connections and losses in notices, and the tests compare both in full to catch
 * anything delivered twice or too late. Expected errors are taken out of the log by the test that
 * causes them.
 */
#include <thread>

#include "framework/core/app_const.h"
#include "framework/core/timer_mgr.h"
#include "session/net_test.h"

namespace vantoro {
namespace {

using NetConnection = NetTest;

TEST_F(NetConnection, ConnectingStartsTheClockAndAsksForTheHandshakeOnce) {
    int asked = 0;
    Root().Event->Subscribe<NetReceiveSignEvent>(&scope, [&] { ++asked; });
    net.Close(false);
    // Cleared by hand, so that only the new connection can have set it again.
    Root().TimerMgr->StartTime = false;
    Connect();
    EXPECT_TRUE(Root().TimerMgr->StartTime);

    // A call while connected logs an error and does nothing else. The peer has therefore seen two
    // connections, the one the test began with and that of Connect(), and the handshake was asked
    // for once.
    net.Contect2Server(nullptr);
    CatchUp();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("已经连接上网络了:")));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(peer.ConnectionCount(), 2);
}

TEST_F(NetConnection, EveryLossIsNoticedOnceWithItsKindAndLeavesNothingBehind) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { peer.Close(); }, "网络断开!Disconnect , bytesRead < 1"},
        {[&] { peer.Reset(); }, "网络断开!Exception , "},
        {[] { device::SetReachability(device::Network::Carrier); }, "网络断开!Manual , 切换网络手动断开"},
        {[] { device::SetReachability(device::Network::None); }, "网络断开!Manual , 网络问题手动断开"},
    };
    for (const auto& [lose, error] : cases) {
        SCOPED_TRACE(error);
        // Seven bytes of an unfinished line are waiting when the connection goes. If they were
        // kept, they would run into the first bytes of the next connection and "whole" would not
        // arrive.
        peer.SendBytes(Line("cut short").substr(0, 7));
        lose();
        EXPECT_THAT(AwaitLoss(), Contains(HasSubstr(error)));

        // Two of the cases take the network away or change it, so it is restored before the
        // reconnect.
        device::SetReachability(device::Network::Local);
        Connect();
        peer.SendBytes(Line("whole"));
        CatchUp();
        // Emptied on each pass, so that a second "lost" from one case cannot hide among those of
        // another.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("whole"));
        EXPECT_THAT(std::exchange(notices, {}), ElementsAre("lost", "connected"));
    }
}

TEST_F(NetConnection, AFailedAttemptRunsItsActionWhichMayTryAgain) {
    net.Close(false);
    peer.RefuseConnections();
    // An empty host, a port beyond 16 bits and a peer that refuses. The second port cut to 16 bits
    // would be the peer's own, for example 50000 + 65536 = 115536 becomes 50000, and would give
    // the third error instead.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"", peer.Port(), "连接服务器失败="},
        {ScriptedPeer::HOST, peer.Port() + 65536, "连接服务器失败="},
        {ScriptedPeer::HOST, peer.Port(), "连接服务器GetStream="},
    };
    for (const auto& [host, port, error] : cases) {
        bool failed = false;
        AppConst::ChangeNetAddr(host, port);
        net.Contect2Server({&scope, [&] { failed = true; }});
        Await("the failure", [&] { return failed; });
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(error)));
    }

    AppConst::ChangeNetAddr("localhost", peer.Port());
    // The peer accepts again only from inside the failure action, so the connection below can come
    // only from the second attempt, started while the first is being reported.
    const auto tryAgain = [&] {
        peer.AcceptConnections();
        net.Contect2Server(nullptr);
    };
    net.Contect2Server({&scope, tryAgain});
    Await("a notice", [&] { return !notices.empty(); });
    // The failed attempt gives no "lost", as there was no connection to lose.
    EXPECT_THAT(notices, ElementsAre("connected"));
    log.TakeErrors();
}

TEST_F(NetConnection, ALocalCloseIsSilentSendsWhatCameBeforeAndMarksTheNextNotice) {
    net.Send(msg::MsgReportReq());
    net.Send(msg::MsgDeleteAccountReq());
    net.Close(true);
    // Sent after the close, so it must not reach the peer, not even over the next connection.
    net.Send(msg::MsgPing());
    Await("the peer to see the end", [&] { return !peer.IsConnected(); });
    EXPECT_THAT(peer.Received<msg::MsgDeleteAccountReq>(), SizeIs(1));

    Connect();
    // The close itself gives no notice. It marks the next one as manual, here the loss that
    // follows from the missing network.
    net.Close(true);
    device::SetReachability(device::Network::None);
    Frames(2);
    EXPECT_THAT(notices, ElementsAre("connected manual", "lost manual"));
    EXPECT_THAT(peer.Received<msg::MsgPing>(), IsEmpty());
    log.TakeErrors();
}

TEST_F(NetConnection, AConnectThatCompletesAroundACloseIsIgnored) {
    net.Close(false);
    net.Contect2Server({&scope, [] { ADD_FAILURE() << "the attempt was given up"; }});
    peer.SendBytes(Line("before"));  // accepts it; no frame has run, so the client has not been told yet
    net.Close(false);
    Await("the peer to see the end", [&] { return !peer.IsConnected(); });
    // Gives a completion that was already under way the chance to be handled, which must change
    // nothing.
    Frames(2);
    EXPECT_FALSE(net.IsConnect());
    EXPECT_THAT(notices, IsEmpty());

    Connect();
    CatchUp();
    EXPECT_THAT(notices, ElementsAre("connected"));
    // The line "before" belonged to the connection that was given up.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(NetConnection, ClosingDiscardsWhatIsQueued) {
    // Logs out from inside the delivery of the first line, while the two behind it are still
    // waiting.
    const UnListen stop = net.Listen<msg::MsgTalkInRoomPush>(&scope, [] { Root().Logout(); });
    peer.SendBytes(Line("signs out") + Line("queued") + Line("queued"));
    Await("the logout", [&] { return !net.IsConnect(); });
    // Otherwise another line would log out the new connection as well.
    stop();
    Connect();
    CatchUp();
    EXPECT_THAT(heard, ElementsAre("signs out"));
}

TEST_F(NetConnection, ALossListsThePacketsThatAreNoLongerDelivered) {
    peer.SendBytes(Line("late"));
    // The 401 makes the client hang up even though no frame runs, so "late" has arrived but is not
    // delivered. The error must name its type.
    peer.Reply<msg::MsgStatusResp>(msg::MsgStatusReq(), {}, 401);
    while (peer.IsConnected()) std::this_thread::yield();  // without a frame, until the client has hung up
    EXPECT_THAT(AwaitLoss(), Contains(HasSubstr("网络断开 断开前未处理到的包(不再处理):MsgTalkInRoomPush")));
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace vantoro
