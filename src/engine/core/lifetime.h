#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>

namespace vantoro {
namespace detail {

/// Where the stages of all lifetimes live: side by side in a few large blocks, not each in a small block of its own
/// among the rest of the heap. A frame checks weak references to thousands of objects, which then touches a few pages
/// of memory, not a page for each. Any thread: the last reference to a stage may be dropped on another.
class StagePool {
public:
    /// Room for a stage with the counts of its shared pointer.
    static constexpr std::size_t SLOT_BYTES = 32;

    static void* Allocate();
    static void Free(void* slot) noexcept;
};

/// Gives a shared stage its room from `StagePool`.
template <class T>
struct StageAllocator {
    using value_type = T;
    static constexpr bool POOLED = sizeof(T) <= StagePool::SLOT_BYTES && alignof(T) <= alignof(std::max_align_t);

    StageAllocator() = default;
    template <class U>
    StageAllocator(const StageAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        if (POOLED && count == 1) return static_cast<T*>(StagePool::Allocate());
        return static_cast<T*>(::operator new(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        if (POOLED && count == 1) return StagePool::Free(block);
        ::operator delete(block);
    }

    template <class U>
    bool operator==(const StageAllocator<U>& /*other*/) const {
        return true;
    }
};

}  // namespace detail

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
    std::shared_ptr<Stage> _stage = std::allocate_shared<Stage>(detail::StageAllocator<Stage>{}, Stage::Alive);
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
