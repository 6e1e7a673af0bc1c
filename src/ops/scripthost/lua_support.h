#pragma once

#include <memory>
#include <new>
#include <string>
#include <utility>

#include <lua.hpp>

/// Small tools for the host's side of the interpreter. Main thread.
namespace vantoro::lua {

/// In the registry: the function that calling a class runs to make an instance.
inline constexpr char MAKE_INSTANCE[] = "vantoro.new";

/// A host function for script code. A C++ exception must not reach the interpreter, which would lose its message,
/// so it becomes a script error here, after the handler's own objects are gone.
template <int (*Function)(lua_State*)>
int Guarded(lua_State* state) {
    std::string failure;
    try {
        return Function(state);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    lua_pushstring(state, failure.c_str());
    return lua_error(state);
}

/// A host value held by script code: a userdata that owns a `T` and destroys it when it is collected.
///
///     lua::Boxed<ui::Item>::Define(state, "vantoro.Item", ITEM_METHODS);  // once
///     lua::Boxed<ui::Item>::Push(state, "vantoro.Item", item);
template <class T>
struct Boxed {
    /// Its methods are reached as `value:Method(...)`.
    static void Define(lua_State* state, const char* metatable, const luaL_Reg* methods) {
        luaL_newmetatable(state, metatable);
        lua_pushcfunction(state, Collect);
        lua_setfield(state, -2, "__gc");
        lua_newtable(state);
        luaL_setfuncs(state, methods, 0);
        lua_setfield(state, -2, "__index");
        lua_pop(state, 1);
    }

    static T& Push(lua_State* state, const char* metatable, T value) {
        void* memory = lua_newuserdatauv(state, sizeof(T), 0);
        T* held = new (memory) T(std::move(value));
        luaL_setmetatable(state, metatable);
        return *held;
    }

    /// The box at `index`; a script error when it holds something else.
    static T& Check(lua_State* state, int index, const char* metatable) {
        return *static_cast<T*>(luaL_checkudata(state, index, metatable));
    }

    static T* Test(lua_State* state, int index, const char* metatable) {
        return static_cast<T*>(luaL_testudata(state, index, metatable));
    }

private:
    static int Collect(lua_State* state) {
        static_cast<T*>(lua_touserdata(state, 1))->~T();
        return 0;
    }
};

}  // namespace vantoro::lua
