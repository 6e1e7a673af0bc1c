/*
 * Turns a notice into a push whose conf carries the form's number as its duration, so a `Dialog`
 * goes out as 3.
 */
#include "sandbox/families/notices.h"

#include <ctime>

namespace vantoro::sandbox {

void SendNotice(const User& user, const Notice& notice) {
    msg::MsgNoticePush push;
    push.set_triggerstring(notice.text);
    push.mutable_conf()->set_duration(static_cast<int>(notice.form));
    push.mutable_conf()->set_showtimes(static_cast<int>(std::time(nullptr)));
    push.mutable_conf()->set_interval(notice.seconds);
    user.Send(push);
}

}  // namespace vantoro::sandbox
