#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/scene_object.h"

namespace vantoro {

/// What all singletons share.
class Singletons {
public:
    /// For tests that launch the client twice in one process: destroys every instance, the newest first.
    static void Reset() {
        const std::scoped_lock held(_lock);
        for (; !_resets.empty(); _resets.pop_back()) _resets.back()();
    }

protected:
    static inline std::recursive_mutex _lock;
    static inline std::vector<std::function<void()>> _resets;
};

/// Base of the managers that exist once in a process. `Instance` makes it on first use, from any thread.
/// A class with a private constructor befriends this one.
template <class T>
class Singleton : public Lifetime, Singletons {
public:
    static T& Instance() {
        if (T* made = lazy) return *made;
        const std::scoped_lock held(_lock);
        if (!lazy) {
            lazy = new T;
            _resets.emplace_back([] { delete lazy.exchange(nullptr); });
        }
        return *lazy;
    }

private:
    static inline std::atomic<T*> lazy;
};

/// Base of the managers that are behaviours. `Instance` is the one that woke last. Main thread.
template <class T>
class SingletonBehaviour : public Behaviour {
public:
    static inline Ref<T> Instance;

protected:
    /// An override calls this first.
    virtual void OnCreated() { Instance = static_cast<T*>(this); }

private:
    void Awake() final { OnCreated(); }
};

}  // namespace vantoro
