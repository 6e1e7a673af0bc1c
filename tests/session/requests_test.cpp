/*
 * Checks how requests are paired with their replies: by serial number, through one-shot and
 * standing listeners, and by a sweep that reports what stayed unanswered. `Ask` sends a request
 * with a one-shot listener and returns it as the peer received it, so a test can answer late,
 * twice, out of order or not at all. `answers` then tells who heard which serial. The first
 * request on a fresh connection carries serial 2; 1 comes up only after the wrap at 100000.
 */
#include "framework/core/settings.h"
#include "session/net_test.h"
#include "support/web_server.h"

namespace vantoro {
namespace {

using Req = msg::MsgTalkInRoomReq;
using Resp = msg::MsgTalkInRoomResp;

class NetRequests : public NetTest {
protected:
    NetRequests() { WallClock::Set(WallClock::Now()); }

    /// Sends a request whose reply is noted in `answers` under the name.
    Req Ask(const std::string& name, const Scope& owner) {
        net.SendAndListen<Resp>(Req(), &owner, [this, name](const Resp& reply) {
            answers.push_back(fmt::format("{} {}", name, reply.codemsg().mid()));
        });
        return NextRequest<Req>();
    }

    /// In long frames.
    void Pass(float seconds) {
        for (; seconds > 0; seconds -= 0.25f) engine->Frame(0.25f);
    }

    std::vector<std::string> answers;
};

TEST_F(NetRequests, TheEnvelopeGetsTheUsersUidUnlessItNamesAnother) {
    msg::MsgOpenMCReq request;
    net.Send(request);
    request.mutable_req()->set_uid("target");
    net.Send(request);
    EXPECT_EQ(NextRequest<msg::MsgOpenMCReq>().req().uid(), UID);
    EXPECT_EQ(NextRequest<msg::MsgOpenMCReq>().req().uid(), "target");
}

TEST_F(NetRequests, SerialsWrapAndRestartAfterALossButNotAfterALocalClose) {
    EXPECT_EQ(Ask("", scope).req().mid(), 2);
    net.Close(true);
    // Messages sent while closed use up serials too: these take 3 to 99999, which leaves 100000
    // for the first request after connecting.
    for (int serial = 3; serial < 100000; ++serial) net.Send(msg::MsgPing());
    Connect();
    for (const int serial : {100000, 1, 2, 3}) EXPECT_EQ(Ask("", scope).req().mid(), serial);

    peer.Close();
    AwaitLoss();
    Connect();
    EXPECT_EQ(Ask("", scope).req().mid(), 2);
}

TEST_F(NetRequests, ARequestOfAnEarlierSignInHearsNoReplyOnceTheSerialsWrap) {
    Ask("before the sign-out", scope);
    net.Close(true);
    const auto askUnsent = [&](const char* when) {
        net.SendAndListen<Resp>(Req(), &scope, [this, when](const Resp&) { answers.push_back(when); });
    };
    askUnsent("while signed out");
    // Serials 2 and 3 belong to the two requests above. The pings take 4 to 99999 and the two
    // unnamed requests 100000 and 1, so the new ones reuse exactly 2 and 3.
    for (int serial = 4; serial < 100000; ++serial) net.Send(msg::MsgPing());
    Connect();
    Ask("", scope);
    Ask("", scope);
    for (int serial = 2; serial <= 3; ++serial) {
        const Req request = Ask("new", scope);
        ASSERT_EQ(request.req().mid(), serial);
        Reply<Resp>(request);
    }
    EXPECT_THAT(answers, ElementsAre("new 2", "new 3"));
}

TEST_F(NetRequests, EachCallerGetsItsOwnReplyOnceUnlessItIsGone) {
    const Req first = Ask("first", scope);
    const Req second = Ask("second", scope);
    // The temporary scope ends with this statement, so the owner is gone before the reply arrives.
    const Req orphan = Ask("orphan", Scope());
    // Answered out of order and with an error code, which the callers still hear. The second reply
    // to `first` finds its listener used up.
    for (const Req& request : {second, orphan, first, first}) Reply<Resp>(request, {}, 4000);
    EXPECT_THAT(answers, ElementsAre("second 3", "first 2"));
}

TEST_F(NetRequests, ALossDropsOneShotsAndKeepsStandingListeners) {
    net.Listen<Resp>(&scope, [&] { answers.push_back("standing"); });
    // This request and the one after the loss both carry serial 2, so a one-shot that survived
    // would answer to the new reply.
    Ask("stale", scope);
    peer.Reset();
    AwaitLoss();
    Connect();
    Reply<Resp>(Ask("new", scope));
    EXPECT_THAT(answers, ElementsAre("standing", "new 2"));
}

TEST_F(NetRequests, ListenersAddedOrReleasedByAListenerCountFromTheNextMessage) {
    UnListen first, second, third;
    // During the first message this listener releases itself and `second` and adds `third`.
    // `second` still hears that message, and `third` hears only the next one.
    first = net.Listen<Resp>(&scope, [&] {
        answers.push_back("first");
        first();
        second();
        // Releasing twice must have no further effect.
        second();
        third = net.Listen<Resp>(&scope, [&] { answers.push_back("third"); });
    });
    second = net.Listen<Resp>(&scope, [&] { answers.push_back("second"); });
    peer.Reply<Resp>(Req());
    peer.Reply<Resp>(Req());
    CatchUp();
    EXPECT_THAT(answers, ElementsAre("first", "second", "third"));

    third();
    peer.Reply<Resp>(Req());
    CatchUp();
    // With the last listener released, the message is logged as having no handler.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("消息分发 handler == null  type:MsgTalkInRoomResp")));

    Quit();
    third();  // a handle may outlive the client
}

TEST_F(NetRequests, AListenerThatThrowsCostsOnlyThatMessage) {
    net.Listen<msg::MsgTalkInRoomPush>(&scope, [](const auto& line) {
        if (line.content() == "bad") throw std::runtime_error("thrown");
    });
    net.Listen<msg::MsgTalkInRoomPush>(&scope, [&](const auto& line) { answers.push_back(line.content()); });
    // Sent as one block, so the line after the bad one is already waiting when the listener
    // throws. The bad line does not reach the listener added later, but the next line does.
    peer.SendBytes(Line("a") + Line("bad") + Line("b"));
    CatchUp();
    EXPECT_THAT(answers, ElementsAre("a", "b"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("thrown"));
}

TEST_F(NetRequests, TheSweepReportsOnceWhatHasHadNoReplyForTwoSeconds) {
    // Takes serial 2 and gets no reply, yet the report below begins with 4: this request is not
    // reported.
    net.Send(msg::MsgConnectReq());
    net.Send(msg::MsgChangeBGReq());
    peer.Reply<msg::MsgChangeBGResp>(NextRequest<msg::MsgChangeBGReq>());  // nobody listens for it
    Ask("unanswered", scope);
    // The reply to 5 arrives while 4 waits for the same type, which is where the mismatch noted in
    // the report comes from.
    Reply<Resp>(Ask("answered", scope));
    Pass(27.5);
    net.Send(msg::MsgReportReq());
    Pass(1);
    net.Send(msg::MsgStatusReq());
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    // The sweep comes at 30 s. The report request was sent at 27.5 s and is overdue; the status
    // request, from 28.5 s, is only 1.5 s old and is left for a later sweep.
    Pass(1.5);
    const std::string time = "  SendTime:[-0-9]{10} [:0-9]{8} [0-9]{3}";
    EXPECT_THAT(log.TakeErrors(),
                Contains(ContainsRegex("未收到resp的协议:\nSendCode:4" + time +
                                       "  Type:Msg.MsgTalkInRoomReq"
                                       "  Msg:消息号对应不上:MsgTalkInRoomResp  本地消息号:4  回传消息号:5"
                                       "\nSendCode:6" +
                                       time + "  Type:Msg.MsgReportReq$")));
    Pass(60);
    // Serial 7 follows the heading directly, so 4 and 6 are not reported again.
    EXPECT_THAT(log.TakeErrors(), Contains(ContainsRegex("协议:\nSendCode:7" + time + "  Type:Msg.MsgStatusReq$")));
}

TEST_F(NetRequests, ARequestThatCannotLeaveIsReportedUnlessTheConnectionWasClosedOnPurpose) {
    const std::tuple<const char*, std::function<void()>, bool> cases[] = {
        {"the network is gone", [] { device::SetReachability(device::Network::None); }, true},
        {"the server hung up", [&] { peer.Close(); }, true},
        {"signed out", [&] { net.Close(true); }, false},
    };
    const auto reports = [&] {
        // 31 s are sure to include a sweep.
        Pass(31);
        return log.TakeErrors();
    };
    const std::string unanswered = "未收到resp的协议:\nSendCode:[0-9]+  SendTime:[-0-9 :]+  Type:Msg.MsgTalkInRoomReq$";
    for (const auto& [end, endIt, isReported] : cases) {
        SCOPED_TRACE(end);
        Ask("waiting", scope);
        endIt();
        Await("the end of the connection", [&] { return !net.IsConnect() && !peer.IsConnected(); });
        // Sent after the end, so it has no connection to leave by. It must not show up in the
        // report, whose pattern has room for one entry only.
        net.SendAndListen<Resp>(Req(), &scope, [] { ADD_FAILURE() << "nothing can answer it"; });
        if (isReported) {
            EXPECT_THAT(reports(), Contains(ContainsRegex(unanswered))) << "what was lost with it, alone";
        } else {
            EXPECT_THAT(reports(), Each(Not(HasSubstr("未收到resp"))));
        }
        device::SetReachability(device::Network::Local);
        Connect();
    }
    // Signing out must not silence the reports of the next connection.
    SCOPED_TRACE("connected again after signing out");
    Ask("unanswered", scope);
    EXPECT_THAT(reports(), Contains(ContainsRegex(unanswered)));
}

TEST_F(NetRequests, TheLogIsUploadedAfterALossOrAnUnansweredRequestAndOnlyThen) {
    const WebServer storage(WebServer::Scheme::Http);
    auto& settings = Settings::Instance();
    settings.storageUrl = storage.Url("");
    // Any values will do, as the uploads go to the local server.
    settings.storageRegion = settings.storageKeyId = settings.storageSecretKey = "any";
    Reply<Resp>(Ask("answered", scope));
    // None of what follows may cause an upload: a sweep with everything answered, a deliberate
    // close, and an attempt that never connected.
    Pass(30);
    net.Close(true);
    peer.RefuseConnections();
    net.Contect2Server(nullptr);
    Await("the failed attempt", [&] { return log.Has("Net OnClientClose"); });
    peer.AcceptConnections();
    Connect();
    EXPECT_THAT(storage.Requests(), IsEmpty());

    Ask("unanswered", scope);
    // Brings on the sweep, which uploads for the unanswered request before the loss uploads for
    // itself. The check below expects these two in that order and no more.
    Pass(30);
    peer.Close();
    AwaitLoss();
    const auto upload = [](const char* folder, const char* line) {
        return AllOf(Field(&WebServer::Received::path, HasSubstr(folder)),
                     Field(&WebServer::Received::body, HasSubstr(line)));
    };
    EXPECT_THAT(storage.Requests(),
                ElementsAre(upload("/RespError/", "未收到resp的协议:"), upload("/NetError/", "网络断开!Disconnect")));
}

}  // namespace
}  // namespace vantoro
