#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "framework/core/ecs/entity.h"

namespace vantoro {

/// First in, first out. Unlike a deque it takes no memory until something is queued, and it keeps what it took, so
/// a crowd that comes and goes allocates nothing for it.
template <class T>
class PoseQueue {
public:
    bool empty() const { return _head == _items.size(); }
    std::size_t size() const { return _items.size() - _head; }
    const T& front() const { return _items[_head]; }
    void push(T item) {
        if (empty()) {
            clear();
        } else if (_head >= TAKEN_BEFORE_MOVING) {
            _items.erase(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(_head));
            _head = 0;
        }
        _items.push_back(item);
    }
    void pop() { ++_head; }
    void clear() {
        _items.clear();
        _head = 0;
    }

private:
    /// Entries taken from the front before the rest moves up.
    static constexpr std::size_t TAKEN_BEFORE_MOVING = 32;

    std::vector<T> _items;
    std::size_t _head = 0;
};

/// An avatar's pose, and for the avatars of others the poses still to walk through. Angles are in degrees, yaw in y.
struct CharacterMoveCom final : IComponent {
    /// A queue that holds this many when an entry is taken first drops `JumpFrame` of them, to catch up.
    static constexpr int MaxQueueCount = 24;
    static constexpr int JumpFrame = 12;

    /// Zeroes the pose and the direction; what is queued stays.
    void Reset() override;

    /// The next yaw to turn to: the queue's front, else the current target.
    std::optional<float> GetRotPoint();
    /// The next point to walk to: a received one, else a guessed one, else the current target. Once its state says
    /// idle it keeps only the last two received points, and when it has nothing at all it starts the idle countdown.
    std::optional<Vec3> GetPosPoint(bool isIdle);

    Vec3 characterPos{0};
    Vec3 characterRot{0};
    /// The own avatar's, of unit length or zero.
    Vec3 moveDirection{0};
    PoseQueue<float> CharacterRotQueue;
    PoseQueue<Vec3> CharacterPosQueue;
    /// Guessed on from the last ones, walked once the received poses are used up.
    PoseQueue<Vec3> CompensatePosQueue;
    /// Out of poses while its state says idle: the idle countdown runs.
    bool PrognosisMove = false;
    /// Where it walks and which way it turns now.
    std::optional<Vec3> LastPos;
    std::optional<float> LastRot;
};

}  // namespace vantoro
