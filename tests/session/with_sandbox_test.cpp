/*
 * Runs the client's net layer against a sandbox server listening on a game port, from handshake to
 * lost connection. Each stage waits for the one before, because replies arrive over the connection
 * and not from the test. The sign event and the reply handler are registered before the old
 * connection is closed and the new one opened.
 */
#include "framework/core/app_const.h"
#include "sandbox/sandbox.h"
#include "session/net/heart_beat_manager.h"
#include "session/net_test.h"

namespace vantoro {
namespace {

using NetWithSandbox = NetTest;

TEST_F(NetWithSandbox, ShakesHandsPingsShowsANoticeAndNoticesTheDrop) {
    sandbox::Sandbox server({.stateDir = folder / "sandbox"});
    msg::basePlayer profile;
    profile.set_uid(UID);
    msg::MsgConnectReq handshake;
    handshake.set_sign(server.IssuePassport(profile));

    Root().Event->Subscribe<NetReceiveSignEvent>(&scope, [&] {
        HeartBeatManager::Instance().StartHeartBeat(handshake.sign());
        net.Send(handshake);
    });
    std::string welcomed;
    net.Listen<msg::MsgConnectResp>(&scope, [&](const auto& reply) { welcomed = reply.player().uid(); });
    net.Close(false);
    AppConst::ChangeNetAddr(sandbox::Sandbox::HOST, server.GamePort());
    net.Contect2Server(nullptr);
    Await("the handshake", [&] { return welcomed == UID; });

    // Goes just past the ping interval, so that a ping is due.
    Advance(HeartBeatManager::PreLoginTimeInterval + 0.1f);
    Await("the pong", [&] { return log.Has("收到心跳！"); });

    server.SendNotice({.text = "欢迎回来"});
    net.Send(msg::MsgReportReq());
    Await("two toasts", [&] { return Toasts().size() == 2; });
    EXPECT_THAT(Toasts(), ElementsAre("欢迎回来", "反馈已送达"));

    server.Drop(UID);
    AwaitLoss();
    EXPECT_THAT(notices, ElementsAre("connected", "lost"));
    // The passport works as a credential and must not reach the log.
    EXPECT_FALSE(log.Has(handshake.sign()));
}

}  // namespace
}  // namespace vantoro
