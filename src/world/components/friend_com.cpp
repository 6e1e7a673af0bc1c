/*
 * Destroys the text object if it still exists and restores the defaults.
 */
#include "world/components/friend_com.h"

namespace vantoro {

void FriendCom::Reset() {
    if (auto* object = text.Get()) object->Destroy();
    text = {};
    name = "Null";
}

}  // namespace vantoro
