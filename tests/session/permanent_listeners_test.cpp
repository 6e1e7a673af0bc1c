/*
 * Checks how the client's own listeners show replies and pushes from the scripted server, as
 * toasts or as a dialog.
 */
#include "support/connected_test.h"

namespace vantoro {
namespace {

using PermanentListeners = ConnectedTest;

TEST_F(PermanentListeners, FeedbackAndReportsAreThankedOnlyWhenTheySucceed) {
    Reply<msg::MsgReportResp>(msg::MsgReportReq());
    Reply<msg::MsgReportForBanResp>(msg::MsgReportForBanReq());
    EXPECT_THAT(Toasts(), ElementsAre("反馈已送达", "感谢你的举报"));
    // Lets the first toasts expire, since the next check lists exactly what is on screen.
    Advance(3.1f);

    Reply<msg::MsgReportResp>(msg::MsgReportReq(), {}, 4777);
    Reply<msg::MsgReportForBanResp>(msg::MsgReportForBanReq(), {}, 4778);
    EXPECT_THAT(Toasts(), UnorderedElementsAre("未知 ErrorCode:4777", "未知 ErrorCode:4778"));
}

TEST_F(PermanentListeners, ANoticeTakesTheFormThatTheServerNames) {
    // Forms 1 and 2 become toasts and 3 a dialog; -1, 0 and 5 show nothing.
    for (const int form : {-1, 0, 1, 2, 3, 5}) {
        msg::MsgNoticePush notice;
        notice.set_triggerstring(fmt::format("form {}", form));
        notice.mutable_conf()->set_duration(form);
        Deliver(notice);
    }
    EXPECT_THAT(Toasts(), ElementsAre("form 1", "form 2"));
    EXPECT_EQ(Dialog(), "form\u00A03");
    Advance(4);
    // Form 2 stays up longer than form 1.
    EXPECT_THAT(Toasts(), ElementsAre("form 2"));
}

}  // namespace
}  // namespace vantoro
