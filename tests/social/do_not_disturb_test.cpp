/*
 * Checks the do-not-disturb mode, whose state is visible as a marker component on an avatar. A tap
 * on the switch only sends a wish; the server's answer sets or clears the user's own marker, and
 * pushes do the same for others. Switching on while standing in a team room also sends a request
 * to leave it.
 */
#include "social/head_fixture.h"
#include "world/components/avatar_markers.h"
#include "world/components/player_room_com.h"

namespace vantoro {
namespace {

class DoNotDisturbTest : public HeadUITest {
protected:
    // The switch sits among the buttons that a tap on the user's own avatar opens, so the avatar
    // has to be tapped first.
    void TapSwitch() {
        user.TapAt(BodyOf(UID));
        user.TapAt(Buttons("userInHomeButtons").Find<ui::Button>("bannedBtn").ScreenPosition());
    }
    static bool Marked(const std::string& uid) { return Avatar(uid).HasComponent<PlayerBannedPostCom>(); }
    static msg::MsgLeaveMeAloneResp Answer(bool open) {
        msg::MsgLeaveMeAloneResp reply;
        reply.set_open(open);
        return reply;
    }
};

TEST_F(DoNotDisturbTest, TheServersAnswerSwitchesTheModeAndLeavesTheTeamRoom) {
    TapSwitch();
    TapSwitch();
    const auto first = NextRequest<msg::MsgLeaveMeAloneReq>(), second = NextRequest<msg::MsgLeaveMeAloneReq>();
    EXPECT_TRUE(first.open() && second.open()) << "the wish follows the marker, which only the answer changes";
    EXPECT_FALSE(Marked(UID));

    // Puts the user in a room directly on the component, without a room push.
    Avatar(UID).GetComponent<PlayerRoomCom>()->teamRoomID = "room-1";
    Reply(first, Answer(true));
    Frames();
    EXPECT_TRUE(Marked(UID));
    EXPECT_THAT(Toasts(), ElementsAre("不和其他人聊天"));
    EXPECT_THAT(peer.Received<msg::MsgRoomDisconnectReq>(), SizeIs(1)) << "standing in a room, the user leaves it";

    Reply(second, Answer(false));
    Frames();
    EXPECT_FALSE(Marked(UID)) << "the answer decides, not the wish";
    EXPECT_THAT(Toasts(), ElementsAre("不和其他人聊天", "已关闭勿扰模式"));

    Avatar(UID).GetComponent<PlayerRoomCom>()->teamRoomID.clear();
    TapSwitch();
    Reply(NextRequest<msg::MsgLeaveMeAloneReq>(), Answer(true));
    Frames();
    // Still one in all, so neither switching off earlier nor switching on outside a room has sent
    // another.
    EXPECT_THAT(peer.Received<msg::MsgRoomDisconnectReq>(), SizeIs(1)) << "outside a room there is none to leave";
}

TEST_F(DoNotDisturbTest, ARefusalChangesNothingAndPushesMarkOthers) {
    TapSwitch();
    // The reply says open, but it carries an error code, and the code must win.
    Reply(NextRequest<msg::MsgLeaveMeAloneReq>(), Answer(true), 4555);
    Frames();
    EXPECT_FALSE(Marked(UID));
    EXPECT_THAT(Toasts(), SizeIs(1));
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("LeaveMeAloneResp Code:4555")));

    Appear({Player("kai", 6000, 5000)});
    msg::MsgLeaveMeAlonePush push;
    push.set_uid("kai");
    push.set_open(true);
    Deliver(push);
    // A push about someone without an avatar has to pass without effect, leaving the mark just
    // given to "kai" in place.
    push.set_uid("nobody");
    Deliver(push);
    Frames();
    EXPECT_TRUE(Marked("kai"));
    EXPECT_THAT(LabelOf("kai")->Root().Find("stateIcons").Children(), SizeIs(1));
    push.set_uid("kai");
    push.set_open(false);
    Deliver(push);
    Frames();
    EXPECT_FALSE(Marked("kai"));
}

}  // namespace
}  // namespace vantoro
