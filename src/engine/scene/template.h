#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/type_name.h"
#include "engine/io/asset.h"
#include "engine/scene/scene_object.h"

namespace vantoro {

/// A stored tree of objects with their components: a glTF file, a QML file, or a part of either. An instance keeps
/// what it needs, so the template may be dropped before it.
///
///     auto& duck = builtin::Load<Template>("models/duck.glb")->Instantiate(&pond);
class Template : public Asset {
public:
    /// Makes the objects, gives the components their fields (references point into the new copy) and wakes them,
    /// parents first. Throws an `AssetError` that names the file when that fails, and leaves nothing behind.
    virtual SceneObject& Instantiate(SceneObject* parent = nullptr) const = 0;
};

using TemplatePtr = std::shared_ptr<const Template>;

void RegisterBehaviour(std::string_view name, std::function<std::unique_ptr<Component>()> make);

/// Lets templates ask for these classes by name.
template <std::derived_from<Component>... T>
void RegisterBehaviours() {
    (RegisterBehaviour(TypeName<T>(), [] { return std::make_unique<T>(); }), ...);
}

}  // namespace vantoro
