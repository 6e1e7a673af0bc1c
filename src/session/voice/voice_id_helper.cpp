/*
 * Translates both ways over one map keyed by voice id: a direct find gives the uid, a scan of the
 * entries the voice id.
 */
#include "session/voice/voice_id_helper.h"

namespace vantoro {

std::optional<std::string> VoiceIdHelper::GetUid(std::uint32_t voiceId) {
    const auto found = Vid2Uid().find(voiceId);
    if (found == Vid2Uid().end()) return std::nullopt;
    return found->second;
}

std::uint32_t VoiceIdHelper::GetVoiceId(const std::string& uid) {
    for (const auto& [voiceId, known] : Vid2Uid()) {
        if (known == uid) return voiceId;
    }
    return 0;
}

}  // namespace vantoro
