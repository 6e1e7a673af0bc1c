/*
 * Puts the placeholder back on reset, so the signature is not blank.
 */
#include "world/components/character_info_com.h"

namespace vantoro {

void CharacterInfoCom::Reset() {
    voiceId = 0;
    name.clear();
    signature = NO_SIGNATURE;
}

}  // namespace vantoro
