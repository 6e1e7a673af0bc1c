/*
 * Enters a player in the roster and caches the voice id under the same uid.
 */
#include "world/components/foot_ball_field_com.h"

#include "session/voice/voice_id_helper.h"

namespace vantoro {

void FootBallFieldCom::AddPlayer(const msg::basePlayer& basePlayer, bool isRed) {
    VoiceIdHelper::CacheUid2VoiceId(basePlayer.uid(), basePlayer.voiceid());
    auto& entry = (*FootBallFieldTeam)[basePlayer.uid()];
    // A new uid starts as a null pointer; a listed one keeps its object, so holders of it see the
    // update.
    if (!entry) entry = std::make_shared<FootBallFileldTeamInfo>();
    entry->IsRed = isRed;
    entry->BasePlayer = basePlayer;
}

}  // namespace vantoro
