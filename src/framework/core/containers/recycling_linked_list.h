/*
 * Moves nodes between a list of live elements and a list of spares by splicing, which neither
 * copies nor allocates. Every addition ends in `AddBefore`, which takes a spare when there is one,
 * and every removal in `Remove(Node)`, which makes one. An iterator to a removed node therefore
 * still points at a node, but among the spares, and a later addition may bring it back with
 * another value.
 */
#pragma once

#include <algorithm>
#include <list>
#include <stdexcept>

namespace vantoro {

/// A linked list that keeps the nodes it no longer needs, so steady adding and removing allocates nothing.
template <class T>
class RecyclingLinkedList {
public:
    using Node = typename std::list<T>::iterator;

    int Count() const { return static_cast<int>(m_LinkedList.size()); }
    int CachedNodeCount() const { return static_cast<int>(m_CachedNodes.size()); }
    Node begin() { return m_LinkedList.begin(); }
    Node end() { return m_LinkedList.end(); }
    /// These four give `end()` when there is none.
    Node First() { return begin(); }
    Node Last() { return m_LinkedList.empty() ? end() : std::prev(end()); }
    Node Find(const T& value) { return std::find(begin(), end(), value); }
    // `value` is treated as a sequence of one element, whose last occurrence is searched for.
    Node FindLast(const T& value) { return std::find_end(begin(), end(), &value, &value + 1); }
    bool Contains(const T& value) { return Find(value) != end(); }
    void CopyTo(std::output_iterator<T> auto out) const { std::ranges::copy(m_LinkedList, out); }

    Node AddBefore(Node node, T value) {
        if (m_CachedNodes.empty()) return m_LinkedList.insert(node, std::move(value));
        // Assigned while the node is still a spare, so an assignment that throws leaves the live
        // list as it was.
        m_CachedNodes.front() = std::move(value);
        m_LinkedList.splice(node, m_CachedNodes, m_CachedNodes.begin());
        return std::prev(node);
    }
    // `node` must be an element, as nothing follows `end()`.
    Node AddAfter(Node node, T value) { return AddBefore(std::next(node), std::move(value)); }
    Node AddFirst(T value) { return AddBefore(begin(), std::move(value)); }
    Node AddLast(T value) { return AddBefore(end(), std::move(value)); }

    void Remove(Node node) {
        // The iterator stays valid through the splice, so the value can be reset afterwards. That
        // lets go of what it held now, not when the node is next used.
        m_CachedNodes.splice(m_CachedNodes.end(), m_LinkedList, node);
        *node = T{};
    }
    bool Remove(const T& value) {
        const Node node = Find(value);
        if (node == end()) return false;
        Remove(node);
        return true;
    }
    void RemoveFirst() { Count() > 0 ? Remove(First()) : throw std::logic_error("First is invalid."); }
    void RemoveLast() { Count() > 0 ? Remove(Last()) : throw std::logic_error("Last is invalid."); }
    // Turns the nodes into spares: clearing 5 elements leaves a count of 0 and 5 more cached
    // nodes.
    void Clear() {
        while (Count() > 0) RemoveFirst();
    }
    void ClearCachedNodes() { m_CachedNodes.clear(); }

private:
    std::list<T> m_LinkedList;
    std::list<T> m_CachedNodes;
};

/// The nodes of a list from a first one up to, and without, a terminal one. The default range is empty and not valid.
template <class T>
class RecyclingLinkedListRange {
public:
    using Node = typename RecyclingLinkedList<T>::Node;

    RecyclingLinkedListRange() = default;
    RecyclingLinkedListRange(Node first, Node terminal) : m_First(first), m_Terminal(terminal) {
        // Equal ends are refused too, so an empty range can only be made by the default
        // constructor.
        if (!IsValid()) throw std::logic_error("Range is invalid.");
    }

    bool IsValid() const { return m_First != Node{} && m_Terminal != Node{} && m_First != m_Terminal; }
    Node First() const { return m_First; }
    Node Terminal() const { return m_Terminal; }
    Node begin() const { return m_First; }
    Node end() const { return m_Terminal; }
    // Walks the whole range, so its time grows with the length.
    int Count() const { return static_cast<int>(std::distance(begin(), end())); }
    bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

private:
    Node m_First{};
    Node m_Terminal{};
};

}  // namespace vantoro
