/*
 * Registers the handlers for profile changes and account deletion requests. A change is built on a
 * copy of the profile and takes effect only when every item is valid; then it is saved and shown
 * to others.
 */
#include "sandbox/families/account.h"

#include <charconv>

#include "sandbox/log.h"

namespace vantoro::sandbox {
namespace {

const Status BAD_CHANGE{4402, "资料修改失败"};

// The whole text must be a number that fits an int. "12" gives 12, while "12a", "+5" and an empty
// text are refused.
int Number(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) throw BAD_CHANGE;
    return number;
}

}  // namespace

void ServeAccount(GameServer& server, Users& users, Presence& presence) {
    server.Handle<msg::MsgModifyBasePlayerReq, msg::MsgModifyBasePlayerResp>(
        [&users, &presence](User& user, const msg::MsgModifyBasePlayerReq& request, msg::MsgModifyBasePlayerResp&) {
            // If a later item throws, the user's profile still has none of the earlier ones.
            msg::basePlayer changed = user.profile;
            for (const auto& [name, value] : request.item()) {
                // An empty nickname matches no branch below either, so it ends in the refusal.
                if (name == "nickname" && !value.empty()) {
                    changed.set_nickname(value);
                } else if (name == "gender") {
                    changed.set_gender(Number(value));
                } else if (name == "bio") {
                    changed.set_bio(value);
                } else if (name == "model") {
                    changed.set_model(Number(value));
                } else {
                    throw BAD_CHANGE;
                }
            }
            user.profile = changed;
            users.Save();
            presence.Refresh(user);
        });
    // The operators delete an account by hand, within days, so the request is only noted.
    server.Handle<msg::MsgDeleteAccountReq, msg::MsgDeleteAccountResp>(
        [](User& user, const msg::MsgDeleteAccountReq&, msg::MsgDeleteAccountResp&) {
            Log("{} asks for the deletion of their account", user.Uid());
        });
}

}  // namespace vantoro::sandbox
