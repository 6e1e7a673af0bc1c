#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"

struct lua_State;

namespace vantoro {

/// A failure inside script code, with the script's traceback in its message. It passes through the host's proxies to
/// whoever called them; the engine logs it like any other exception of a hook.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The interpreter of the process: one Lua 5.4 state that runs text only, with the base, string, table, math, utf8
/// and coroutine libraries and nothing that reaches files, processes, modules or the interpreter's internals.
/// Script code declares its classes by full name with `Class`; those of a chunk are published once the whole chunk
/// has run. The host reaches them through `HasType`, `InvokeStatic` and the adapters' proxies. Main thread.
///
///     ScriptDomain domain;
///     if (domain.Compile(source, "HotFixs_Project") && domain.Run()) domain.InvokeStatic(type, "OnUpdate");
class ScriptDomain final : public Lifetime {
public:
    ScriptDomain();
    ScriptDomain(const ScriptDomain&) = delete;
    ~ScriptDomain();

    /// The domain that runs this state.
    static ScriptDomain& Of(lua_State* state);
    lua_State* State() const { return _state; }

    /// Adds what script code may reach, for `Run` to find. `install` leaves the stack as it found it.
    void Register(const std::function<void(lua_State*)>& install);

    /// Compiles a chunk without running it. The error, with the chunk's name and line, when it does not compile.
    std::optional<std::string> Compile(std::string_view source, const std::string& chunkName);
    /// Runs the chunk last compiled. Only when it runs to its end are the classes it declared published; the error,
    /// with its traceback, otherwise.
    std::optional<std::string> Run();

    bool HasType(const std::string& fullName) const;
    /// Pushes the class, or nil.
    void PushType(const std::string& fullName) const;
    /// Calls a function of a class, without an instance or arguments. Nothing happens when the class or the function
    /// is missing. Throws a `ScriptError` when the function fails.
    void InvokeStatic(const std::string& typeName, const std::string& method);

    /// Frees what script code no longer reaches, now.
    void CollectGarbage();
    /// In kilobytes.
    int MemoryInUse() const;

    /// Calls what the stack holds below its `arguments`, and leaves `results` values in its place. On failure it pops
    /// them all and throws a `ScriptError` with the traceback.
    void Call(int arguments, int results);

private:
    lua_State* _state = nullptr;
    int _compiled;
};

}  // namespace vantoro
