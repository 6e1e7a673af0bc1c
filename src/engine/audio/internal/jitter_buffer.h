#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vantoro::voice {

/// Puts one speaker's packets back in order, in time for the mix. Playing starts once `START_FRAMES` are waiting, a
/// gap is played as a lost frame, a packet that comes too late or twice is dropped, and a speaker who has fallen silent
/// makes it wait for the next start. Main thread.
class JitterBuffer {
public:
    /// 60 ms of delay, for packets that come unevenly.
    static constexpr int START_FRAMES = 3;
    /// Past this many waiting, the oldest go: the speaker's clock runs faster than ours.
    static constexpr int MOST_FRAMES = 25;

    void Put(std::uint16_t sequence, std::string packet);

    struct Next {
        /// Empty for a frame that is lost.
        std::optional<std::string> packet;
    };
    /// What to play in the next frame; nothing while it waits to start.
    std::optional<Next> Take();

private:
    /// Sequences wrap, so they are compared by their distance.
    static int Distance(std::uint16_t from, std::uint16_t to) { return static_cast<std::int16_t>(to - from); }

    std::map<int, std::string> _waiting;
    bool _playing = false;
    /// The sequence of the next frame to play; it counts on past 16 bits so that the map stays in order.
    int _next = 0;
    /// Where the last packet was put.
    std::optional<int> _last;
    int _missing = 0;
};

}  // namespace vantoro::voice
