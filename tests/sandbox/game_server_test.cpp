/*
 * Tests the sandbox's game server over real sockets: passports, the dispatch of requests to
 * handlers, deliberate cuts, malformed frames, and which connection a user belongs to. A passport
 * identifies the user in a signed message, but only a successful handshake ties the connection to
 * that user; until then requests are answered with NO_HANDSHAKE. Tests reach into the server
 * through sandbox.Call, which hands them the GameServer and its Users.
 */
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "sandbox/sandbox_test.h"
#include "support/hex.h"

namespace vantoro::sandbox {
namespace {

class GameServerTest : public SandboxTest {
protected:
    using Bubble = msg::MsgSendBubbleReq;
    using BubbleReply = msg::MsgSendBubbleResp;

    // Calling this again within a test replaces the handler set before.
    void HandleBubbles(const std::function<void(User&, const Bubble&, BubbleReply&)>& handler) {
        sandbox.Call([&](GameServer& server, Users&) { server.Handle<Bubble, BubbleReply>(handler); });
    }
};

TEST_F(GameServerTest, HandshakeGivesTheProfileAndThenTheClock) {
    GameClient client(sandbox.GamePort());
    const auto reply = client.Ask<msg::MsgConnectResp>(Signed<msg::MsgConnectReq>(Passport("ann")));
    EXPECT_EQ(reply.codemsg().code(), 200);
    EXPECT_EQ(reply.player().uid(), "ann");
    EXPECT_EQ(reply.forward(), "");

    const auto push = client.Next<msg::MsgServerPush>();
    EXPECT_NEAR(push.timenow(), std::time(nullptr), 60);
    EXPECT_FALSE(push.superclient());
}

TEST_F(GameServerTest, CutsEndAReplyHalfwaySilenceAConnectionOrTakeTheServerDownUntilItIsRestored) {
    const auto passport = Passport("ann");
    const auto ping = *EncodeFrame(Signed<msg::MsgPing>(passport));

    sandbox.CutGame<msg::MsgPing>(Cut::Drop);
    GameClient dropped(sandbox.GamePort());
    dropped.socket.Write(ping);
    EXPECT_TRUE(dropped.Ends()) << "no whole reply";
    GameClient next(sandbox.GamePort());
    EXPECT_EQ(next.Ask<msg::MsgPong>(Signed<msg::MsgPing>(passport)).code(), 200);

    sandbox.CutGame<msg::MsgPing>(Cut::Stall);
    GameClient silent(sandbox.GamePort());
    silent.socket.Write(ping);
    silent.socket.Write(ping);
    // The drop was cut 1 and the stall is cut 2. Until it has been made, a ping from next could be
    // the one that is stalled instead.
    const auto deadline = std::chrono::steady_clock::now() + PlainSocket::PATIENCE;
    while (sandbox.CutsMade() < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_EQ(next.Ask<msg::MsgPong>(Signed<msg::MsgPing>(passport)).code(), 200);
    EXPECT_EQ(next.Ask<msg::MsgPong>(Signed<msg::MsgPing>(passport)).code(), 200);
    EXPECT_FALSE(silent.socket.IsReady()) << "neither the cut request nor a later one is answered";

    // Down ends the connection and stops listening as well, so new connections fail until Restore.
    // The passport issued earlier stays good.
    sandbox.CutGame<msg::MsgPing>(Cut::Down);
    next.socket.Write(ping);
    EXPECT_TRUE(next.Ends());
    EXPECT_THROW(PlainSocket::Connect(sandbox.GamePort()), std::exception);
    sandbox.Restore();
    GameClient back(sandbox.GamePort());
    EXPECT_EQ(back.Ask<msg::MsgPong>(Signed<msg::MsgPing>(passport)).code(), 200);
    // One each for Drop, Stall and Down; the second ping on the silent connection does not count.
    EXPECT_EQ(sandbox.CutsMade(), 3);
}

TEST_F(GameServerTest, OnlyTheLatestPassportIsGood) {
    const std::string earlier = Passport("ann"), latest = Passport("ann");
    sandbox.Call([](GameServer&, Users& users) { users.Add({}); });  // has no passport, not an empty one
    GameClient client(sandbox.GamePort());
    // A superseded passport, a uid in place of one and none at all are refused alike, and the
    // connection stays open for the next try.
    for (const std::string& bad : {earlier, std::string("ann"), std::string()}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(client.Ask<msg::MsgPong>(Signed<msg::MsgPing>(bad)).code(), 4404);
        EXPECT_EQ(client.Ask<msg::MsgConnectResp>(Signed<msg::MsgConnectReq>(bad)).codemsg().code(), 4404);
    }
    EXPECT_EQ(client.Ask<msg::MsgPong>(Signed<msg::MsgPing>(latest)).code(), 200);
    // A signed ping is not a handshake, even when its passport is good.
    EXPECT_EQ(Probe(client), NO_HANDSHAKE.code);
}

TEST_F(GameServerTest, EveryRequestIsAnsweredInItsOwnReplyTypeWithItsSerial) {
    GameClient stranger(sandbox.GamePort());
    int requests = 0;
    for (int id = msg::EnterScenceReq; id < msg::ScenePush; ++id) {
        if (!Proto::GetProtoType(id)) continue;
        const std::unique_ptr<IMessage> request(Proto::GetProtoType(id)->New());
        // Messages without a request envelope, such as replies, are passed over; for a request
        // this call also creates the envelope filled in next.
        if (!Proto::MutableReq(*request)) continue;
        Proto::MutableReq(*request)->set_mid(++requests);
        stranger.socket.Write(*EncodeFrame(*request));

        std::string name = request->GetDescriptor()->name();
        const auto reply = stranger.NextOfAnyClass();
        // The last three letters, Req, give way to Resp: MsgStatusReq is answered with
        // MsgStatusResp.
        ASSERT_EQ(reply->GetDescriptor()->name(), name.replace(name.size() - 3, 3, "Resp"));
        EXPECT_EQ(Proto::GetCodeMsg(*reply)->code(), NO_HANDSHAKE.code);
        EXPECT_EQ(Proto::GetCodeMsg(*reply)->mid(), requests);
    }
    EXPECT_EQ(requests, 55);
}

TEST_F(GameServerTest, HandlerGetsTheUserOfTheConnectionAndItsPushesFollowTheReply) {
    HandleBubbles([](User& user, auto&, auto&) {
        msg::MsgBubblePush push;
        push.set_uid(user.Uid());
        user.Send(push);
    });
    GameClient ann = SignIn("ann"), bob = SignIn("bob");
    Bubble forged;
    // The uid claimed in the envelope is ignored: the handler gets ann, whose connection it is.
    forged.mutable_req()->set_uid("bob");
    EXPECT_EQ(ann.Ask<BubbleReply>(forged).codemsg().code(), 200);
    EXPECT_EQ(ann.Next<msg::MsgBubblePush>().uid(), "ann");
    EXPECT_EQ(Probe(bob), 200);
}

TEST_F(GameServerTest, HandlerThatRefusesOrFailsStillAnswers) {
    GameClient ann = SignIn("ann");
    // A Status thrown by the handler becomes the reply's status; the other exception below is
    // answered as a server fault.
    HandleBubbles([](auto&...) { throw Status{4554, "full"}; });
    EXPECT_EQ(ann.Ask<BubbleReply>(Bubble()).codemsg().ShortDebugString(), R"(Code: 4554 CodeMsg: "full")");
    HandleBubbles([](auto&...) { throw std::out_of_range("a slip"); });
    EXPECT_EQ(ann.Ask<BubbleReply>(Bubble()).codemsg().code(), SERVER_FAULT.code);
    // With tags and lengths around a text of MAX_BODY bytes, the reply no longer fits in a frame,
    // and the short fault is sent instead.
    HandleBubbles([](auto&...) { throw Status{4554, std::string(Frame::MAX_BODY, 'x')}; });
    EXPECT_EQ(ann.Ask<BubbleReply>(Bubble()).codemsg().code(), SERVER_FAULT.code);
}

TEST_F(GameServerTest, GarbageEndsThatConnectionOnly) {
    GameClient ann = SignIn("ann");
    // 27 60 is 10080, an id without a class, and 00 65 is 101, the id of a reply. The truncated
    // body announces 5 bytes of text and has none.
    const std::pair<const char*, const char*> cases[] = {{"no id", "00 01 00"},
                                                         {"an unknown id", "00 02 27 60"},
                                                         {"a reply", "00 02 00 65"},
                                                         {"a truncated body", "00 04 00 64 0a 05"},
                                                         {"invalid UTF-8", "00 05 00 64 0a 01 ff"}};
    for (const auto& [what, bytes] : cases) {
        GameClient vandal = SignIn("vandal");
        // A complete ping follows the garbage, so a server that skipped the bad frame would answer
        // instead of ending the connection.
        vandal.socket.Write(Hex(bytes) + Hex("00 02 00 64"));
        EXPECT_TRUE(vandal.Ends()) << what;
    }
    EXPECT_EQ(Probe(ann), 200);
}

TEST_F(GameServerTest, NewerConnectionTakesTheUserOver) {
    // The server keeps the callback longer than this test body's locals live, so the callback
    // shares ownership of the counter.
    const auto timesOffline = std::make_shared<std::atomic<int>>();
    sandbox.Call([&](GameServer& server, Users&) { server.OnOffline([=](User&) { ++*timesOffline; }); });
    GameClient older = SignIn("ann"), newer = SignIn("ann");
    EXPECT_EQ(Probe(older), NO_HANDSHAKE.code);
    older.socket.EndWriting();
    ASSERT_TRUE(older.Ends());
    EXPECT_EQ(Probe(newer), 200);
    // Being replaced and then closing count once between them, and closing the older connection
    // does not take ann offline.
    EXPECT_EQ(*timesOffline, 1);

    newer.socket.EndWriting();
    ASSERT_TRUE(newer.Ends());
    EXPECT_FALSE(sandbox.Call([](GameServer&, Users& users) { return users.Find("ann")->IsOnline(); }));
    EXPECT_EQ(*timesOffline, 2);
}

TEST_F(GameServerTest, PortsOfItsOwnChoiceLieBelowTheSystemsAndATakenPortIsRefused) {
    int firstOfTheSystems = 0;
    // The system takes ports for outgoing connections from this range, so a lower port cannot be
    // lost to one while the server is down. If the range cannot be read, the number stays 0 and
    // the upper bound is not checked.
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> firstOfTheSystems;
    const int webPort = std::stoi(sandbox.WebUrl().substr(sandbox.WebUrl().rfind(':') + 1));
    for (const int port : {sandbox.GamePort(), webPort}) {
        EXPECT_GT(port, 0);
        if (firstOfTheSystems > 0) EXPECT_LT(port, firstOfTheSystems);
    }

    // A service that could not listen must not look as if it did.
    EXPECT_THROW(Sandbox({.stateDir = folder / "game", .gamePort = sandbox.GamePort()}), std::runtime_error);
    EXPECT_THROW(Sandbox({.stateDir = folder / "web", .webPort = webPort}), std::runtime_error);
}

}  // namespace
}  // namespace vantoro::sandbox
