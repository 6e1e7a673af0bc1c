#pragma once

#include <atomic>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "framework/core/ecs/entity.h"

namespace vantoro {

/// Entities in the order they came. Adding and removing take constant time, and both are safe while it is walked:
/// a walk passes over those that have left and reaches those that have come.
///
///     for (IEntity& entity : entities) ...
class EntitySet {
public:
    class Iterator {
    public:
        using value_type = IEntity;
        using difference_type = std::ptrdiff_t;

        Iterator(const EntitySet& set, std::size_t index) : _set(&set), _index(index) {
            while (*this != std::default_sentinel && !_set->_slots[_index]) ++_index;
        }
        IEntity& operator*() const { return *_set->_slots[_index]; }
        Iterator& operator++() { return *this = {*_set, _index + 1}; }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _index >= _set->_slots.size(); }

    private:
        const EntitySet* _set;
        std::size_t _index;
    };

    Iterator begin() const { return {*this, 0}; }
    std::default_sentinel_t end() const { return {}; }
    int Count() const { return _count; }
    bool Contains(const IEntity& entity) const { return entity._seat < _places.size() && _places[entity._seat]; }
    /// Differs after every change, and from that of every other set: what a caller built from the entities is
    /// still theirs while it reads the same.
    std::uint64_t Version() const { return _version; }

    void Add(IEntity& entity) {
        if (Contains(entity)) return;
        if (entity._seat >= _places.size()) _places.resize(entity._seat + 1);
        _slots.push_back(&entity);
        _places[entity._seat] = static_cast<std::uint32_t>(_slots.size());
        ++_count;
        _version = NextVersion();
    }

    void Remove(const IEntity& entity) {
        if (!Contains(entity)) return;
        _slots[std::exchange(_places[entity._seat], 0) - 1] = nullptr;
        --_count;
        _version = NextVersion();
    }

    /// Closes the gaps once they outnumber the entities. Not while it is walked.
    void Tidy() {
        if (_slots.size() <= 2 * static_cast<std::size_t>(_count)) return;
        std::erase(_slots, nullptr);
        for (std::uint32_t i = 0; i < _slots.size(); ++i) _places[_slots[i]->_seat] = i + 1;
    }

private:
    static std::uint64_t NextVersion() {
        static std::atomic<std::uint64_t> last = 0;
        return ++last;
    }

    std::vector<IEntity*> _slots;
    /// By seat: one past the entity's slot, or 0 for one that is not here. No allocation for each entity, which
    /// matters when a crowd comes and goes through every system's set.
    std::vector<std::uint32_t> _places;
    int _count = 0;
    std::uint64_t _version = NextVersion();
};

}  // namespace vantoro
