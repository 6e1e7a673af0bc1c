#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/ecs/entity.h"

namespace vantoro {

/// The avatar's body model. The model system builds `body` from `bodyID` whenever `IsNeedReload` is set.
struct CharacterModelCom final : IComponent {
    enum class ModelStateEnum { Normal = 0, Transparent = 1 };

    static constexpr std::int32_t NO_HEAD = -1;
    static constexpr std::int32_t DEFAULT_BODY = 100;

    /// Back to the default ids; the head is destroyed and the body, stood idle, is parked in the template pool for
    /// the next avatar. The references and the flags stay.
    void Reset() override;

    std::int32_t headID = NO_HEAD;
    /// A row of the character model table.
    std::int32_t bodyID = DEFAULT_BODY;
    Ref<SceneObject> head;
    Ref<SceneObject> body;
    bool IsNeedReload = false;
    ModelStateEnum ModelState = ModelStateEnum::Normal;
    /// The state that `body` is drawn in, kept by the model system; none for a body that it has not drawn yet.
    std::optional<ModelStateEnum> bodyShows;
};

}  // namespace vantoro
