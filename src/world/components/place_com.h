#pragma once

#include "framework/core/ecs/entity.h"

namespace vantoro {

enum class PlayerPlace { Nil = 0, FootBall = 1 };

/// Whether the avatar plays on the football pitch.
struct PlaceCom final : IComponent {
    void Reset() override { CurPlayerPlace = PlayerPlace::Nil; }

    PlayerPlace CurPlayerPlace = PlayerPlace::Nil;
};

}  // namespace vantoro
