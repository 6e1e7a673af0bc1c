#include "engine/audio/internal/jitter_buffer.h"

namespace vantoro::voice {

void JitterBuffer::Put(std::uint16_t sequence, std::string packet) {
    int at = sequence;
    if (_last) {
        const int near = _playing ? _next : _waiting.empty() ? *_last : _waiting.begin()->first;
        at = near + Distance(static_cast<std::uint16_t>(near), sequence);
    }
    if (_playing && at < _next) return;
    _waiting.emplace(at, std::move(packet));
    _last = at;
    while (static_cast<int>(_waiting.size()) > MOST_FRAMES) _waiting.erase(_waiting.begin());
}

std::optional<JitterBuffer::Next> JitterBuffer::Take() {
    if (!_playing) {
        if (static_cast<int>(_waiting.size()) < START_FRAMES) return std::nullopt;
        _playing = true;
        _next = _waiting.begin()->first;
        _missing = 0;
    }
    Next next;
    if (const auto found = _waiting.find(_next); found != _waiting.end()) {
        next.packet = std::move(found->second);
        _waiting.erase(found);
        _missing = 0;
    } else if (_waiting.empty() && ++_missing > 1) {
        // The speaker has stopped, or its packets are held up: wait for enough to play smoothly again.
        _playing = false;
        return std::nullopt;
    }
    ++_next;
    // A gap longer than the buffer is skipped.
    if (!_waiting.empty() && _waiting.begin()->first > _next + MOST_FRAMES) _next = _waiting.begin()->first;
    return next;
}

}  // namespace vantoro::voice
