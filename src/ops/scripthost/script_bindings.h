#pragma once

#include "engine/ui/item.h"

struct lua_State;

/// What script code reaches of the host, apart from the host types that it extends. docs/scripts.md lists it.
namespace vantoro::script {

void RegisterBindings(lua_State* state);

/// Pushes a handle on a scene object, or nil for none.
void PushObject(lua_State* state, SceneObject* object);
/// Pushes a handle on a UI item, or nil for an absent one.
void PushItem(lua_State* state, const ui::Item& item);

/// The seconds that a value yielded by a script routine asks it to wait: `WaitForSeconds(s)` or a number; 0, the
/// next frame, for anything else.
float WaitSeconds(lua_State* state, int index);

}  // namespace vantoro::script
