#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sandbox/game_server.h"
#include "sandbox/voice_relay.h"

namespace vantoro::sandbox {

/// Who may speak in which voice channel: each family that names channels says whom it admits to its own. Loop thread
/// only.
class VoiceChannels {
public:
    using Admission = std::function<bool(const User& user, const std::string& channel)>;

    void Add(Admission admits) { _admitting.push_back(std::move(admits)); }
    bool Admits(const User& user, const std::string& channel) const;

private:
    std::vector<Admission> _admitting;
};

inline const Status NO_VOICE{4403, "不能加入语音哦"};

/// Voice tokens: a token for a channel that the user is admitted to, signed by the relay, for `tokenSeconds`.
void ServeVoice(GameServer& server, const VoiceRelay& relay, const VoiceChannels& channels, int tokenSeconds);

}  // namespace vantoro::sandbox
