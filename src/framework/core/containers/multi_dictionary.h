/*
 * Maps each key to a range of nodes in one list that all keys share. Adding puts the value before
 * the run's closing node, so the stored range needs no update; the map is written for a key's
 * first value and when the front or last one goes. Ranges are handed out as copies, so one kept
 * across the removal of its first value no longer starts in the run.
 */
#pragma once

#include <map>
#include <unordered_map>

#include "framework/core/containers/recycling_linked_list.h"

namespace vantoro {

/// Several values for each key, in the order they were added. All lie in one list, where each key's run is closed by
/// a node without a value. A key is held exactly while it has a value.
template <class TKey, class TValue>
class MultiDictionary {
public:
    using Range = RecyclingLinkedListRange<TValue>;

    int Count() const { return static_cast<int>(m_Dictionary.size()); }
    auto begin() const { return m_Dictionary.begin(); }
    auto end() const { return m_Dictionary.end(); }
    bool Contains(const TKey& key) const { return m_Dictionary.contains(key); }
    bool Contains(const TKey& key, const TValue& value) const { return (*this)[key].Contains(value); }

    /// Empty for an absent key.
    Range operator[](const TKey& key) const {
        const auto found = m_Dictionary.find(key);
        return found == end() ? Range() : found->second;
    }
    // On failure `range` is overwritten too, with the empty one.
    bool TryGetValue(const TKey& key, Range& range) const { return (range = (*this)[key]).IsValid(); }

    void Add(const TKey& key, TValue value) {
        if (Range range; TryGetValue(key, range)) {
            m_LinkedList.AddBefore(range.Terminal(), std::move(value));
        } else {
            const auto first = m_LinkedList.AddLast(std::move(value));
            // The closing node holds a default value. Adding a and then b under one key gives the
            // nodes a, b, closing, and the range still runs from a to closing.
            m_Dictionary[key] = {first, m_LinkedList.AddLast({})};
        }
    }

    bool Remove(const TKey& key, const TValue& value) {
        const Range range = (*this)[key];
        // For an absent key both ends are equal default nodes, so the search stops at the terminal
        // at once and the answer is false.
        const auto node = std::ranges::find(range, value);
        if (node == range.Terminal()) return false;
        if (node == range.First()) {
            // The last value takes the key and the closing node with it, since a range that starts
            // at its terminal would throw.
            if (std::next(node) == range.Terminal()) return RemoveAll(key);
            m_Dictionary[key] = {std::next(node), range.Terminal()};
        }
        m_LinkedList.Remove(node);
        return true;
    }

    bool RemoveAll(const TKey& key) {
        const Range range = (*this)[key];
        if (!m_Dictionary.erase(key)) return false;
        // Steps on before the node goes, because `Remove` moves it into the cache, where its
        // neighbours are other nodes.
        for (auto node = range.First(); node != range.Terminal();) m_LinkedList.Remove(node++);
        m_LinkedList.Remove(range.Terminal());
        return true;
    }

    void Clear() {
        m_Dictionary.clear();
        m_LinkedList.Clear();
    }

private:
    RecyclingLinkedList<TValue> m_LinkedList;
    std::unordered_map<TKey, Range> m_Dictionary;
};

/// `values[first][second]`.
template <class TKey1, class TKey2, class TValue>
struct MultiKeyDictionary : std::map<TKey1, std::map<TKey2, TValue>> {
    // The first test keeps `at` from throwing for an absent `key1`.
    bool ContainsKey(const TKey1& key1, const TKey2& key2) const {
        return this->contains(key1) && this->at(key1).contains(key2);
    }
};

}  // namespace vantoro
