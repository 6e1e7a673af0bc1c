/*
 * Asks whether a tent visitor should be sent out, answers through the buttons, and looks at what
 * reaches the scripted peer. The peer's replies are then used to check how a refusal is told to
 * the user.
 */
#include "session/account/account_manager.h"
#include "support/connected_test.h"

namespace vantoro {
namespace {

/// The renter inside the tent, asked before a visitor is sent out.
class KickCharacterTest : public ConnectedTest {
protected:
    KickCharacterTest() { AccountManager::Instance().AccountInfo.set_uid(UID); }

    void Ask(const std::string& visitor) {
        Root().UIRoot->Show<class KickCharacterPanel>({{"TargetNetID", visitor}});
        Frames();
    }
};

TEST_F(KickCharacterTest, ClosingSendsNothing) {
    Ask("u7");
    user.Tap("closeBut");
    Frames();
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<class KickCharacterPanel>());
    EXPECT_TRUE(peer.Received<msg::MsgTentKickOutReq>().empty());
}

TEST_F(KickCharacterTest, EachConfirmationSendsItsVisitorOutAndARefusalIsShownAfterTheQuestionHasGone) {
    Ask("u7");
    user.Tap("confirmBut");
    EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<class KickCharacterPanel>());
    // The second question is asked while the first request still waits for its answer.
    Ask("u8");
    user.Tap("confirmBut");
    const auto first = NextRequest<msg::MsgTentKickOutReq>();
    const auto second = NextRequest<msg::MsgTentKickOutReq>();
    EXPECT_EQ(std::pair(first.kid(), first.req().uid()), std::pair(std::string("u7"), std::string(UID)));
    EXPECT_EQ(second.kid(), "u8");

    msg::MsgTentKickOutResp refused;
    refused.mutable_codemsg()->set_codemsg("TA不在你的帐篷里");
    // Answered in reverse order, the refusal first, so a reply has to be matched to its request by
    // more than arrival.
    Reply(second, refused, 4558);
    Reply(first, msg::MsgTentKickOutResp{});
    Frames();
    // The refusal's own text is the single toast; the success stays silent.
    EXPECT_THAT(Toasts(), ElementsAre("TA不在你的帐篷里"));
}

}  // namespace
}  // namespace vantoro
