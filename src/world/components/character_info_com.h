#pragma once

#include <cstdint>
#include <string>

#include "framework/core/ecs/entity.h"

namespace vantoro {

enum class PlayerGender { None = 0, Boy = 1, Girl = 2 };

/// The profile shown for an avatar, as the server last sent it.
struct CharacterInfoCom final : IComponent {
    static constexpr char NO_SIGNATURE[] = "没有编写个性签名哦";

    /// Forgets the name, the signature and the voice id; the rest stays.
    void Reset() override;

    std::string name;
    std::int32_t gender = 0;
    std::string signature;
    /// The resident number as it is shown.
    std::string idStr;
    std::int32_t bodyPortraitID = 0;
    /// The current mood.
    std::string emoji;
    std::string emotionContent;
    /// The user's id in the voice service.
    std::uint32_t voiceId = 0;
};

}  // namespace vantoro
