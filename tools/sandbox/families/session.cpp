/*
 * Sends a user the server's time and its privilege flag, on coming online and again when privilege
 * is granted, and has two kinds of report acknowledged.
 */
#include "sandbox/families/session.h"

#include <ctime>

namespace vantoro::sandbox {
namespace {

void PushClockAndPrivilege(const User& user) {
    msg::MsgServerPush push;
    push.set_timenow(std::time(nullptr));
    push.set_superclient(user.privileged);
    user.Send(push);
}

}  // namespace

void ServeSession(GameServer& server) {
    server.OnOnline(PushClockAndPrivilege);
    server.Acknowledge<msg::MsgReportReq, msg::MsgReportResp>();
    server.Acknowledge<msg::MsgReportForBanReq, msg::MsgReportForBanResp>();
}

void GrantPrivilege(User& user) {
    // Set before the push, which reads this flag.
    user.privileged = true;
    PushClockAndPrivilege(user);
}

}  // namespace vantoro::sandbox
