#pragma once

#include <string>

#include "framework/core/ecs/entity.h"

namespace vantoro {

/// The avatar is seated, for as long as it has this.
struct ChairPosCom final : IComponent {
    void Reset() override {
        InteractionID.clear();
        GrounpID = 0;
        IsChat = false;
    }

    /// The seat's id, which is also its entity's net id.
    std::string InteractionID;
    /// The group of the seat that it sits in.
    int GrounpID = 0;
    /// The own avatar sat down on a chat seat. Kept, since the seat may be gone by the time it stands up.
    bool IsChat = false;
};

}  // namespace vantoro
