#include "ops/scripthost/script_ref.h"

#include "engine/core/console.h"
#include "ops/scripthost/lua_support.h"

namespace vantoro {

ScriptRef::ScriptRef(lua_State* state, int index) : _domain(&ScriptDomain::Of(state)) {
    lua_pushvalue(state, index);
    _ref = luaL_ref(state, LUA_REGISTRYINDEX);
}

ScriptRef::~ScriptRef() {
    if (auto* domain = _domain.Get(); domain && !domain->IsDying())
        luaL_unref(domain->State(), LUA_REGISTRYINDEX, _ref);
}

lua_State* ScriptRef::State() const {
    return _domain->State();
}

bool ScriptRef::IsNil() const {
    if (!_domain || _domain->IsDying()) return true;
    Push();
    const bool nil = lua_isnil(State(), -1);
    lua_pop(State(), 1);
    return nil;
}

void ScriptRef::Push() const {
    if (!_domain || _domain->IsDying()) return;
    lua_rawgeti(State(), LUA_REGISTRYINDEX, _ref);
}

bool ScriptRef::PushFunction() const {
    if (!_domain || _domain->IsDying()) return false;
    Push();
    if (lua_isfunction(State(), -1)) return true;
    lua_pop(State(), 1);
    return false;
}

void ScriptRef::Finish(int arguments) const {
    _domain->Call(arguments, 0);
}

void ScriptRef::Log(const ScriptError& failure) const {
    console::Write({console::Level::Exception, failure.what(), "a script callback"});
}

}  // namespace vantoro
