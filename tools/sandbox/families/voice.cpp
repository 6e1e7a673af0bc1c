#include "sandbox/families/voice.h"

#include <algorithm>
#include <chrono>

namespace vantoro::sandbox {

bool VoiceChannels::Admits(const User& user, const std::string& channel) const {
    return std::ranges::any_of(_admitting, [&](const Admission& admits) { return admits(user, channel); });
}

void ServeVoice(GameServer& server, const VoiceRelay& relay, const VoiceChannels& channels, int tokenSeconds) {
    server.Handle<msg::MsgAgoraTokenReq, msg::MsgAgoraTokenResp>(
        [&, tokenSeconds](User& user, const auto& request, auto& reply) {
            reply.set_roomid(request.roomid());
            // The voice id is the user's own, whatever the request says.
            if (user.profile.voiceid() == 0 || !channels.Admits(user, request.roomid())) throw NO_VOICE;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            const auto expiry = std::chrono::duration_cast<std::chrono::seconds>(now).count() + tokenSeconds;
            reply.set_agoratoken(
                relay.IssueToken(request.roomid(), static_cast<std::uint32_t>(user.profile.voiceid()), expiry));
        });
}

}  // namespace vantoro::sandbox
