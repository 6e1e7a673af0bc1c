#pragma once

#include <cstdint>
#include <string>

#include "framework/core/ecs/entity.h"

namespace vantoro {

/// A tent in a square: how many it holds, and who rents it until when.
struct TentCom final : IComponent {
    void Reset() override {
        maxCharacterCount = 0;
        tentName.clear();
        tentOnwerName.clear();
        deadTime = 0;
        tentOnwerUid.clear();
    }

    int maxCharacterCount = 0;
    std::string tentName;
    /// Empty while the tent is free.
    std::string tentOnwerName;
    /// Unix seconds at which the rental ends.
    std::int64_t deadTime = 0;
    std::string tentOnwerUid;
};

}  // namespace vantoro
