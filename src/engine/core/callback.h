#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"

namespace vantoro {

/// A function tied to an owner: calling it does nothing when it is empty or its owner is gone.
///
///     Callback<int> a{this, &Counter::Add};
///     Callback<int> b{this, [this](int n) { Add(n); }};
///     Callback<int> c{this, &Counter::Tick};  // a function may take none of the arguments
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class O, class F>
    Callback(const O& owner, F function) : _owner(owner) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            Store(std::bind_front(function, &*owner));
        } else {
            Store(std::move(function));
        }
    }

    explicit operator bool() const { return _function && _owner.IsAlive(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto function = _function;  // the call may replace or destroy this callback
        (*function)(std::forward<Args>(args)...);
    }

private:
    using Function = std::function<void(Args...)>;

    template <class F>
    void Store(F function) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            Function stored(std::move(function));
            if (stored) _function = std::make_shared<Function>(std::move(stored));
        } else {
            _function = std::make_shared<Function>([function = std::move(function)](Args...) mutable { function(); });
        }
    }

    Owner _owner;
    std::shared_ptr<const Function> _function;
};

using Action = Callback<>;

}  // namespace vantoro
