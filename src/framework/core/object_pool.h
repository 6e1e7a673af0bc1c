#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

#include "framework/core/base_component.h"

namespace vantoro {

/// What can be reset for another use.
template <class T>
concept IRecycle = requires(T object) { object.OnRecycle(); };

class BaseObjectPool {
public:
    virtual ~BaseObjectPool() = default;
};

/// Free objects of one class; the one released last is handed out first. Any thread.
template <IRecycle T>
class ObjectPool final : public BaseObjectPool {
public:
    int ObjectCount() const {
        const std::scoped_lock held(_lock);
        return static_cast<int>(_objects.size());
    }

    std::shared_ptr<T> Get() {
        const std::scoped_lock held(_lock);
        if (_objects.empty()) return std::make_shared<T>();
        auto object = std::move(_objects.back());
        _objects.pop_back();
        return object;
    }

    void Release(std::shared_ptr<T> object) {
        object->OnRecycle();
        const std::scoped_lock held(_lock);
        if (std::ranges::find(_objects, object) == _objects.end()) _objects.push_back(std::move(object));
    }

    void Clear() {
        const std::scoped_lock held(_lock);
        _objects.clear();
    }

private:
    mutable std::mutex _lock;
    std::vector<std::shared_ptr<T>> _objects;
};

/// One pool for each class, on the root object. Ask for a class's pool on the main thread first.
class ObjectPoolComponent final : public BaseComponent {
public:
    template <IRecycle T>
    ObjectPool<T>& GetObjectPool() {
        auto& pool = _objectPools[typeid(T)];
        if (!pool) pool = std::make_unique<ObjectPool<T>>();
        return static_cast<ObjectPool<T>&>(*pool);
    }

    template <IRecycle T>
    std::shared_ptr<T> Get() {
        return GetObjectPool<T>().Get();
    }

    template <IRecycle T>
    void Release(std::shared_ptr<T> object) {
        GetObjectPool<T>().Release(std::move(object));
    }

private:
    std::map<std::type_index, std::unique_ptr<BaseObjectPool>> _objectPools;
};

}  // namespace vantoro
