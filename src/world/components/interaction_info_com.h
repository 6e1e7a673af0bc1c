#pragma once

#include <map>
#include <string>

#include "framework/core/ecs/entity.h"
#include "protocol/base.pb.h"
#include "world/components/object_interaction_info.h"

namespace vantoro {

/// A seat entity: its configuration from the server, the seat data of its model once that is loaded, and the other
/// users seated on it.
struct InteractionInfoCom final : IComponent {
    struct SeatInfo {
        /// The group.
        int SeatIndex = 0;
        InteractionData InteractionData;
    };

    /// Clears the ids and the model's data; the seated users stay.
    void Reset() override;

    /// A uid that is seated already is logged and keeps its first entry.
    void AddSeatPlayer(const std::string& uid, SeatInfo seatInfo);
    void RemoveSeatPlayer(const std::string& uid) { CurSeatPlayerInfo.erase(uid); }

    /// The seat's net id.
    std::string ID;
    msg::interactionThing InteractionThing;
    Ref<ObjectInteractionInfo> PointInfo;
    /// By uid.
    std::map<std::string, SeatInfo> CurSeatPlayerInfo;
};

}  // namespace vantoro
