#include "world/components/character_move_com.h"

namespace vantoro {

void CharacterMoveCom::Reset() {
    characterPos = Vec3(0);
    characterRot = Vec3(0);
    moveDirection = Vec3(0);
}

}  // namespace vantoro
