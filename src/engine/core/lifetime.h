#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace vantoro {

/// Base of everything that others refer to weakly or that owns callbacks, routines and tweens. Main thread only.
///
///     class Greeter : public Lifetime { ... };
///     Ref<Greeter> greeter = &someGreeter;    // reads null once it is gone
///     clicked.Add(this, &Greeter::Greet);     // skipped once it is gone
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Its destruction has been asked for. It can still be read, but nothing that it owns runs any more.
    bool IsDying() const { return *_stage != Stage::Alive; }

protected:
    ~Lifetime() { *_stage = Stage::Gone; }
    void BeginDying() { *_stage = Stage::Dying; }

private:
    friend class Owner;
    template <class>
    friend class Ref;

    enum class Stage { Alive, Dying, Gone };
    std::shared_ptr<Stage> _stage = std::make_shared<Stage>(Stage::Alive);
};

/// A lifetime to hold as a member, for work that can end before its holder does: replacing it drops all it owned.
class Scope final : public Lifetime {};

/// A weak reference, which reads null once its target is gone. Using a null one throws instead of crashing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _stage(target ? static_cast<const Lifetime*>(target)->_stage : nullptr) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _stage && *_stage != Lifetime::Stage::Gone ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* target = Get()) return *target;
        throw std::logic_error("use of an object that is absent or has been destroyed");
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    std::shared_ptr<const Lifetime::Stage> _stage;
};

/// Whose life a callback, routine or tween is tied to. Usually written as `this`. May be copied on any thread.
class Owner {
public:
    /// An owner that is already gone.
    Owner() = default;
    Owner(const Lifetime* lifetime) : _stage(lifetime ? lifetime->_stage : nullptr) {}
    template <class T>
    Owner(const Ref<T>& ref) : Owner(ref.Get()) {}

    /// For work that touches nothing with a lifetime.
    static Owner Forever() {
        static const Scope forever;
        return &forever;
    }

    bool IsAlive() const { return _stage && *_stage == Lifetime::Stage::Alive; }

private:
    std::shared_ptr<const Lifetime::Stage> _stage;
};

}  // namespace vantoro
