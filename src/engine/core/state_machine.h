#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/lifetime.h"

namespace vantoro {

class State : public Lifetime {
public:
    virtual ~State() = default;
    virtual void Begin() {}
    virtual void Update() {}
    virtual void End() {}
};

/// Owns one state of each class and changes between them by class. A state may change state from `Begin` or `Update`.
///
///     machine.Add<Walking>(avatar);
///     machine.Change<Walking>();
///     machine.Update();
class StateMachine {
public:
    template <std::derived_from<State> S, class... Args>
    S& Add(Args&&... args) {
        auto& state = _states[typeid(S)];
        if (!state) state = std::make_unique<S>(std::forward<Args>(args)...);
        return static_cast<S&>(*state);
    }

    /// Ends the current state and begins S, also when they are the same. S must have been added.
    template <class S>
    void Change() {
        State* next = _states.at(typeid(S)).get();
        if (_current) _current->End();
        _current = next;
        next->Begin();
    }

    template <class S>
    bool Is() const {
        return _current && typeid(*_current) == typeid(S);
    }

    void Update() {
        if (_current) _current->Update();
    }

private:
    std::unordered_map<std::type_index, std::unique_ptr<State>> _states;
    State* _current = nullptr;
};

}  // namespace vantoro
