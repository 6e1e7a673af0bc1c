#pragma once

#include <cstdint>
#include <string>

#include "framework/core/ecs/entity.h"

namespace vantoro {

/// A tent in a square: how many it holds, who rents it until when, and how many are inside. The server's details
/// pushes fill it.
struct TentCom final : IComponent {
    /// A new tent prop starts free; the end of a rental, its renter and the star flag stay.
    void Reset() override {
        maxCharacterCount = -1;
        tentName.clear();
        tentOnwerName.clear();
        tentOwnerModelID = -1;
        tentNumNow = -1;
    }

    int maxCharacterCount = 0;
    std::string tentName;
    /// Empty while the tent is free.
    std::string tentOnwerName;
    int tentOwnerModelID = 0;
    /// Who is inside now.
    int tentNumNow = 0;
    /// Unix seconds at which the rental ends.
    std::int64_t deadTime = 0;
    std::string tentOnwerUid;
    /// The renter is a star.
    bool starCreate = false;
};

}  // namespace vantoro
