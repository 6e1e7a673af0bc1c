#pragma once

#include "framework/core/ecs/entity.h"

namespace vantoro {

/// The entity is the signed-in user's own avatar. A world holds at most one.
struct PlayerComponent final : IComponent {
    void Reset() override {}
};

/// The entity is the avatar of another user.
struct CharacterComponent final : IComponent {
    void Reset() override {}
};

/// The avatar's user is a star; it follows the player's star flag.
struct CelebrityCom final : IComponent {
    void Reset() override {}
};

/// The own avatar walks about by itself.
struct PlayerFreeMoveCom final : IComponent {
    void Reset() override {}
};

/// The player's do-not-disturb mode is on, as far as this client knows.
struct PlayerBannedPostCom final : IComponent {
    void Reset() override {}
};

}  // namespace vantoro
