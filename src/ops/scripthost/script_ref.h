#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "ops/scripthost/script_domain.h"

namespace vantoro {

/// A script value that host code holds: a table, or a function of any callback shape. It ends with its domain, after
/// which it reads as nil and calling it does nothing. Main thread.
///
///     const auto onTap = std::make_shared<ScriptRef>(state, 2);
///     button.OnClick(item, ScriptRef::Callback<>(onTap));
class ScriptRef {
public:
    /// Holds the value at `index`.
    ScriptRef(lua_State* state, int index);
    ScriptRef(const ScriptRef&) = delete;
    ~ScriptRef();

    bool IsNil() const;
    /// Pushes the value, or nil once its domain is gone.
    void Push() const;
    lua_State* State() const;

    /// Calls the function with these arguments. Throws a `ScriptError` when it fails; does nothing when the value is
    /// not a function or its domain is gone.
    template <class... Args>
    void operator()(const Args&... args) const;

    /// A host callback that calls the function, for as long as `owner` lives. A failure is logged with the
    /// script's traceback, since the callback's caller is the engine.
    template <class... Args, class O>
    static vantoro::Callback<Args...> Callback(const O& owner, std::shared_ptr<const ScriptRef> function) {
        return {owner, [function = std::move(function)](const Args&... args) { function->CallLogged(args...); }};
    }

    template <class... Args>
    void CallLogged(const Args&... args) const;

private:
    bool PushFunction() const;
    void Finish(int arguments) const;
    void Log(const ScriptError& failure) const;

    Ref<ScriptDomain> _domain;
    int _ref;
};

using ScriptRefPtr = std::shared_ptr<const ScriptRef>;

}  // namespace vantoro

#include "ops/scripthost/script_values.h"

namespace vantoro {

template <class... Args>
void ScriptRef::operator()(const Args&... args) const {
    if (!PushFunction()) return;
    (script::Push(State(), args), ...);
    Finish(sizeof...(Args));
}

template <class... Args>
void ScriptRef::CallLogged(const Args&... args) const {
    try {
        (*this)(args...);
    } catch (const ScriptError& failure) {
        Log(failure);
    }
}

}  // namespace vantoro
