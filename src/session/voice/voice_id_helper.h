#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vantoro {

/// Which player each user id of the voice service is, as the account and the world learn it. Main thread.
class VoiceIdHelper {
public:
    /// Replaces whatever uid the voice id had.
    static void CacheUid2VoiceId(const std::string& uid, std::uint32_t voiceId) { Vid2Uid()[voiceId] = uid; }
    static std::optional<std::string> GetUid(std::uint32_t voiceId);
    /// Of the first entry with that uid; 0 for none.
    static std::uint32_t GetVoiceId(const std::string& uid);

    static std::map<std::uint32_t, std::string>& Vid2Uid() {
        static std::map<std::uint32_t, std::string> map;
        return map;
    }
};

}  // namespace vantoro
