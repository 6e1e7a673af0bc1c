#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/signal.h"

namespace vantoro {

/// The items of a list, with notices of their changes. `T` is usually a shared pointer. A subclass fetches the pages
/// and raises `OnRefresh`, `OnLoadMore` and `OnUpdate`.
template <class T>
class BaseListDataProvider : public Lifetime {
public:
    /// The item and its index.
    using OnSingleDataChanged = Signal<const T&, int>;
    /// A page, and whether the list has ended.
    using OnDataChanged = Signal<const std::vector<T>&, bool>;

    virtual ~BaseListDataProvider() = default;
    virtual void Refresh() = 0;
    virtual void LoadMore() = 0;

    bool IsEmpty() const { return _data.empty(); }
    bool IsSafeIndex(int index) const { return index >= 0 && index < std::ssize(_data); }
    T Get(int index) const { return IsSafeIndex(index) ? _data[index] : T{}; }
    /// Of its first occurrence; -1 when it is absent.
    int IndexOf(const T& t) const {
        const auto found = std::ranges::find(_data, t);
        return found == _data.end() ? -1 : static_cast<int>(found - _data.begin());
    }

    /// An index of -1, or any other outside the list, appends.
    void Add(T t, int index = -1) {
        _data.insert(IsSafeIndex(index) ? _data.begin() + index : _data.end(), t);
        OnAdd(t, IndexOf(t));
    }

    /// The notice comes also for an absent item, with the index -1.
    void Delete(T t) {
        const int index = IndexOf(t);
        if (index >= 0) _data.erase(_data.begin() + index);
        OnDelete(t, index);
    }

    void Delete(int index) {
        if (!IsSafeIndex(index)) return;
        const T t = _data[index];
        _data.erase(_data.begin() + index);
        OnDelete(t, index);
    }

    /// Drops the items and every listener.
    void Release() {
        _data.clear();
        for (auto* notice : {&OnUpdate, &OnDelete, &OnAdd}) notice->Clear();
        for (auto* notice : {&OnRefresh, &OnLoadMore}) notice->Clear();
    }

    OnSingleDataChanged OnUpdate, OnDelete, OnAdd;
    OnDataChanged OnRefresh, OnLoadMore;

protected:
    std::vector<T> _data;
};

}  // namespace vantoro
