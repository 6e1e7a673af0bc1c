/*
 * Reads a seat model's description from the scene's data into the shared ObjectInteractions.
 */
#include "world/components/object_interaction_info.h"

#include "engine/scene/fields.h"

namespace vantoro {

void ObjectInteractionInfo::Configure(const Fields& fields) {
    const auto data = fields["objectInteractions"];
    // Filled in place, so whoever already holds the shared pointer sees the values.
    auto& seat = *objectInteractions;
    seat.ID = data["ID"].Or("");
    seat.IsChat = data["IsChat"].Or(false);
    seat.IsAllShowBtn = data["IsAllShowBtn"].Or(false);
    seat.Style = InteractionStyle{data["Style"].Or(0)};
    seat.Objects = data["Objects"].Object();
    seat.Offsets = data["Offsets"].Or(Vec2(0));
    // Emptied first, because the default ids below count from the list's size.
    seat.GrounpPoints.clear();
    for (const auto& group : data["GrounpPoints"].List()) {
        // The size is read before the entry is added, so a third group without a GrounpID gets 2.
        seat.GrounpPoints.push_back({.GrounpID = group["GrounpID"].Or(static_cast<int>(seat.GrounpPoints.size())),
                                     .SeatPoint = group["SeatPoint"].Object(),
                                     .StandPoint = group["StandPoint"].Object()});
    }
}

}  // namespace vantoro
