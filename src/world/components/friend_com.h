#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "framework/core/ecs/entity.h"

namespace vantoro {

/// Marks the own avatar as the one on whose behalf the friend requests go out. Nothing sets its fields yet.
struct FriendCom final : IComponent {
    void Reset() override;

    std::string name = "Null";
    Ref<SceneObject> text;
};

}  // namespace vantoro
