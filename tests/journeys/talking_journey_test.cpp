#include "framework/core/ecs/ecs_world.h"
#include "sandbox/sandbox.h"
#include "sandbox/sandbox_test.h"
#include "session/launch/scene_state_tool.h"
#include "support/client_test.h"
#include "support/travel.h"

namespace vantoro {
namespace {

constexpr char HOME[] = "201-01-ann";

/// Ann, in a real window, with Ben beside her in her home; Ben is a bare client of the same sandbox.
class TalkingJourney : public ClientTest {
protected:
    TalkingJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
        Root().Net->Listen<msg::MsgConnectResp>(
            &scope, [](const msg::MsgConnectResp& reply) { AccountManager::Instance().AccountInfo = reply.player(); });
        msg::basePlayer ann;
        ann.set_uid("ann");
        ann.set_nickname("小安");
        ann.set_model(101);
        server.IssuePassport(ann);
        const auto welcomed = ShakeHands(server, "ann", scope);
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        SceneStateTool::MsgEnterScenceReq(HOME);
        EXPECT_TRUE(WaitFor([&] { return HasArrived(HOME) || (Advance(0.05f), false); }));

        msg::basePlayer profile;
        profile.set_uid("ben");
        profile.set_nickname("小贝");
        profile.set_model(104);
        msg::MsgConnectReq handshake;
        handshake.set_sign(server.IssuePassport(profile));
        Ask<msg::MsgConnectResp>(handshake);
        msg::MsgEnterScenceReq enter;
        enter.set_forward(HOME);
        Ask<msg::MsgEnterScenceResp>(enter);
        Ask<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq());
        EXPECT_TRUE(WaitFor([&] { return Root().EcsWorld->GetEntityByNetID("ben") != nullptr; }));
    }

    template <class Resp>
    Resp Ask(const IMessage& request) {
        ben.socket.Write(EncodeFrame(request).value());
        for (;;) {
            auto message = ben.NextOfAnyClass();
            if (const auto* wanted = dynamic_cast<const Resp*>(message.get())) return *wanted;
        }
    }

    /// Runs frames until the condition holds.
    bool Await(const std::function<bool()>& done) {
        return WaitFor([&] { return done() || (Advance(0.05f), false); });
    }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox", .residents = 0}};
    sandbox::GameClient ben{server.GamePort()};
    Scope scope;
};

TEST_F(TalkingJourney, BubblesStackOverBothAvatars) {
    for (const auto* line : {"嗨，小安！", "你的小屋真好看 🌷"}) {
        msg::MsgSendBubbleReq bubble;
        bubble.set_content(line);
        Ask<msg::MsgSendBubbleResp>(bubble);
        ASSERT_TRUE(Await([&] { return user.Sees(line); }));
        Advance(0.5f);
    }
    user.Tap("bubbleMsgBtn");
    user.Type("谢谢，欢迎常来玩");
    user.Tap("sendMsgBut");
    ASSERT_TRUE(Await([&] { return user.Sees("谢谢，欢迎常来玩"); }));
    Advance(0.3f);
    Screenshot("bubbles");
    ASSERT_TRUE(Await([&] { return !user.Sees("嗨，小安！"); })) << "a bubble lasts a few seconds";
    for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
}

}  // namespace
}  // namespace vantoro
