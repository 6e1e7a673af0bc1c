/*
 * Owns one Lua interpreter and brings script source into it in two steps: `Compile` loads a chunk
 * and holds it by a registry reference, and `Run` executes it and publishes its classes. A class
 * declared by the chunk first goes into a pending table, and moves to the table of types only when
 * the whole chunk has succeeded, so a failed one leaves the published types as they were.
 * `HasType` and `InvokeStatic` look only at published types. `Call` turns a script's error into a
 * `ScriptError` with a traceback.
 */
#include "ops/scripthost/script_domain.h"

#include <lua.hpp>

#include "framework/core/log/vanto_log.h"
#include "ops/scripthost/lua_support.h"

namespace vantoro {
namespace {

constexpr char TYPES[] = "vantoro.types";
constexpr char PENDING[] = "vantoro.pending";
constexpr char DOMAIN[] = "vantoro.domain";

/// The message handler of every protected call: the error with the script's traceback.
int Traceback(lua_State* state) {
    const char* message = lua_tostring(state, 1);
    if (!message) {
        // The error value may be an object: its `__tostring` is tried first, and failing that its
        // type is reported.
        if (luaL_callmeta(state, 1, "__tostring") && lua_type(state, -1) == LUA_TSTRING) {
            message = lua_tostring(state, -1);
        } else {
            message = lua_pushfstring(state, "(an error object of type %s)", luaL_typename(state, 1));
        }
    }
    // Level 1 leaves this handler itself out of the trace.
    luaL_traceback(state, state, message, 1);
    return 1;
}

int Print(lua_State* state) {
    std::string line;
    for (int i = 1; i <= lua_gettop(state); ++i) {
        if (i > 1) line += '\t';
        line += luaL_tolstring(state, i, nullptr);
        // `luaL_tolstring` leaves its string on the stack. Without this pop the count that the
        // loop tests would grow with `i` and the loop would not end.
        lua_pop(state, 1);
    }
    VantoLog::Debug(line);
    return 0;
}

/// Class(fullName [, base]): a new class, published under its name once its chunk has run. Calling the class makes
/// an instance.
int DeclareClass(lua_State* state) {
    const std::string name = luaL_checkstring(state, 1);
    const bool derived = !lua_isnoneornil(state, 2);
    if (derived) luaL_checktype(state, 2, LUA_TTABLE);
    lua_newtable(state);
    // The class is its own `__index`, so an instance that has it as metatable finds its methods
    // there.
    lua_pushvalue(state, -1);
    lua_setfield(state, -2, "__index");
    lua_pushstring(state, name.c_str());
    lua_setfield(state, -2, "__name");
    lua_newtable(state);  // the class's own metatable: what it inherits, and making an instance by a call
    if (derived) {
        lua_pushvalue(state, 2);
        lua_setfield(state, -3, "__base");
        lua_pushvalue(state, 2);
        lua_setfield(state, -2, "__index");
    }
    // Read at declaration, so a class keeps the maker that was registered at that moment.
    lua_getfield(state, LUA_REGISTRYINDEX, lua::MAKE_INSTANCE);
    lua_setfield(state, -2, "__call");
    lua_setmetatable(state, -2);

    lua_getfield(state, LUA_REGISTRYINDEX, PENDING);
    lua_pushvalue(state, -2);
    // Declaring a name twice in one chunk keeps the later class.
    lua_setfield(state, -2, name.c_str());
    lua_pop(state, 1);
    return 1;
}

/// Without an adapter, an instance is a plain table of its class.
int MakePlainInstance(lua_State* state) {
    // Called through `__call`, so argument 1 is the class; further arguments are ignored.
    luaL_checktype(state, 1, LUA_TTABLE);
    lua_newtable(state);
    lua_pushvalue(state, 1);
    lua_setmetatable(state, -2);
    return 1;
}

void OpenLibraries(lua_State* state) {
    const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},        {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_STRLIBNAME, luaopen_string}, {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_UTF8LIBNAME, luaopen_utf8},  {LUA_COLIBNAME, luaopen_coroutine}};
    for (const auto& library : libraries) {
        // The 1 makes the library a global; the copy left on the stack is popped.
        luaL_requiref(state, library.name, library.func, 1);
        lua_pop(state, 1);
    }
    // They read files or take compiled chunks, which can break the interpreter.
    for (const char* unsafe : {"dofile", "loadfile", "load"}) {
        lua_pushnil(state);
        lua_setglobal(state, unsafe);
    }
    lua_getglobal(state, LUA_STRLIBNAME);
    lua_pushnil(state);
    lua_setfield(state, -2, "dump");
    lua_pop(state, 1);
    // Has to follow the base library, whose own `print` it replaces.
    lua_register(state, "print", lua::Guarded<Print>);
}

}  // namespace

ScriptDomain::ScriptDomain() : _state(luaL_newstate()), _compiled(LUA_NOREF) {
    if (!_state) throw std::bad_alloc();
    OpenLibraries(_state);
    // The registry keeps this address for `Of`, so the domain must stay where it is.
    lua_pushlightuserdata(_state, this);
    lua_setfield(_state, LUA_REGISTRYINDEX, DOMAIN);
    for (const char* table : {TYPES, PENDING}) {
        lua_newtable(_state);
        lua_setfield(_state, LUA_REGISTRYINDEX, table);
    }
    lua_pushcfunction(_state, lua::Guarded<MakePlainInstance>);
    lua_setfield(_state, LUA_REGISTRYINDEX, lua::MAKE_INSTANCE);
    lua_register(_state, "Class", lua::Guarded<DeclareClass>);
}

ScriptDomain::~ScriptDomain() {
    BeginDying();  // proxies and callbacks that its closing releases find it gone
    lua_close(_state);
}

ScriptDomain& ScriptDomain::Of(lua_State* state) {
    lua_getfield(state, LUA_REGISTRYINDEX, DOMAIN);
    auto* domain = static_cast<ScriptDomain*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    return *domain;
}

void ScriptDomain::Register(const std::function<void(lua_State*)>& install) {
    const int top = lua_gettop(_state);
    install(_state);
    lua_settop(_state, top);
}

std::optional<std::string> ScriptDomain::Compile(std::string_view source, const std::string& chunkName) {
    // The former chunk goes first, so after a failed compile `Run` has nothing to execute.
    luaL_unref(_state, LUA_REGISTRYINDEX, std::exchange(_compiled, LUA_NOREF));
    // "=" makes Lua show the name unchanged in messages, and "t" accepts source text only.
    if (luaL_loadbufferx(_state, source.data(), source.size(), ("=" + chunkName).c_str(), "t") != LUA_OK) {
        std::string error = lua_tostring(_state, -1);
        lua_pop(_state, 1);
        return error;
    }
    _compiled = luaL_ref(_state, LUA_REGISTRYINDEX);
    return std::nullopt;
}

std::optional<std::string> ScriptDomain::Run() {
    if (_compiled == LUA_NOREF) return "nothing has been compiled";
    // Drops classes left over from a chunk that failed.
    lua_newtable(_state);
    lua_setfield(_state, LUA_REGISTRYINDEX, PENDING);
    lua_rawgeti(_state, LUA_REGISTRYINDEX, _compiled);
    // The function stays on the stack for `Call`, so each compiled chunk runs once.
    luaL_unref(_state, LUA_REGISTRYINDEX, std::exchange(_compiled, LUA_NOREF));
    try {
        Call(0, 0);
    } catch (const ScriptError& failure) {
        return failure.what();
    }
    lua_getfield(_state, LUA_REGISTRYINDEX, TYPES);
    lua_getfield(_state, LUA_REGISTRYINDEX, PENDING);
    for (lua_pushnil(_state); lua_next(_state, -2) != 0;) {
        // The key is copied because `lua_settable` consumes one and `lua_next` needs the other.
        // With both keys and the value on top, the types table is at -5.
        lua_pushvalue(_state, -2);
        lua_insert(_state, -2);
        lua_settable(_state, -5);
    }
    lua_pop(_state, 2);
    return std::nullopt;
}

bool ScriptDomain::HasType(const std::string& fullName) const {
    PushType(fullName);
    const bool known = lua_istable(_state, -1);
    lua_pop(_state, 1);
    return known;
}

// Pushes exactly one value, nil for an unknown name, which the caller has to pop.
void ScriptDomain::PushType(const std::string& fullName) const {
    lua_getfield(_state, LUA_REGISTRYINDEX, TYPES);
    lua_getfield(_state, -1, fullName.c_str());
    lua_remove(_state, -2);
}

void ScriptDomain::InvokeStatic(const std::string& typeName, const std::string& method) {
    PushType(typeName);
    // A missing type or method is passed over silently; an error inside the method is thrown.
    if (!lua_istable(_state, -1)) return lua_pop(_state, 1);
    lua_getfield(_state, -1, method.c_str());
    lua_remove(_state, -2);
    if (!lua_isfunction(_state, -1)) return lua_pop(_state, 1);
    Call(0, 0);
}

void ScriptDomain::CollectGarbage() {
    lua_gc(_state, LUA_GCCOLLECT);
}

int ScriptDomain::MemoryInUse() const {
    // In kilobytes.
    return lua_gc(_state, LUA_GCCOUNT);
}

void ScriptDomain::Call(int arguments, int results) {
    // Expects the function below its arguments: with a top of 7 and 2 arguments it is at 5, where
    // the handler is inserted, moving it to 6.
    const int function = lua_gettop(_state) - arguments;
    lua_pushcfunction(_state, Traceback);
    lua_insert(_state, function);
    const int status = lua_pcall(_state, arguments, results, function);
    lua_remove(_state, function);
    if (status == LUA_OK) return;
    std::string error = lua_isstring(_state, -1) ? lua_tostring(_state, -1) : "an error without a message";
    lua_pop(_state, 1);
    throw ScriptError(error);
}

}  // namespace vantoro
