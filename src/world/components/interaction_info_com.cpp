/*
 * Resets a seat entity's own data and records who sits on it.
 */
#include "world/components/interaction_info_com.h"

#include "framework/core/log/vanto_log.h"

namespace vantoro {

void InteractionInfoCom::Reset() {
    ID.clear();
    InteractionThing.Clear();
    PointInfo = nullptr;
}

void InteractionInfoCom::AddSeatPlayer(const std::string& uid, SeatInfo seatInfo) {
    // try_emplace inserts nothing when the uid exists, and its false result triggers the log.
    if (!CurSeatPlayerInfo.try_emplace(uid, std::move(seatInfo)).second) VantoLog::error("已有此玩家");
}

}  // namespace vantoro
