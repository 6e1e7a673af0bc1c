#pragma once

#include <iterator>
#include <unordered_map>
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
    int Count() const { return static_cast<int>(_places.size()); }
    bool Contains(const IEntity& entity) const { return _places.contains(&entity); }

    void Add(IEntity& entity) {
        if (_places.try_emplace(&entity, _slots.size()).second) _slots.push_back(&entity);
    }

    void Remove(const IEntity& entity) {
        if (const auto place = _places.extract(&entity)) _slots[place.mapped()] = nullptr;
    }

    /// Closes the gaps once they outnumber the entities. Not while it is walked.
    void Tidy() {
        if (_slots.size() <= 2 * _places.size()) return;
        std::erase(_slots, nullptr);
        for (std::size_t i = 0; i < _slots.size(); ++i) _places[_slots[i]] = i;
    }

private:
    std::vector<IEntity*> _slots;
    std::unordered_map<const IEntity*, std::size_t> _places;
};

}  // namespace vantoro
