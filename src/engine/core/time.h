#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace vantoro {

/// Game time, which only frames advance. Main thread.
///
///     position += velocity * Time::Delta();
class Time {
public:
    static constexpr float FIXED_STEP = 0.02f;

    /// Seconds since the engine started.
    static double Now() { return _now; }
    /// Seconds since the engine started, as the frames measured them: a stall counts whole, where `Now` counts a third
    /// of a second of it at most. A test's touches are stamped with it, as the platform stamps real ones with its own.
    static double Real() { return _real; }
    /// The length of this frame in seconds; inside a fixed step, `FIXED_STEP`.
    static float Delta() { return _delta; }
    static std::uint64_t Frame() { return _frame; }
    /// Whether a moment has come, forgiving the rounding of added-up frames: six frames of 1/60 s reach 0.1 s.
    static bool HasReached(double moment) { return _now + 1e-5 >= moment; }

private:
    friend class Engine;
    static inline double _now = 0;
    static inline double _real = 0;
    static inline float _delta = 0;
    static inline std::uint64_t _frame = 0;
};

/// The device's calendar clock. Any thread.
///
///     WallClock::Format(WallClock::Now(), "%Y-%m-%d");
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    /// As the device's local time, with the placeholders of `strftime`.
    static std::string Format(TimePoint time, const char* pattern);
    /// For tests: from now on the clock reads `time` plus the frames that have run since.
    static void Set(TimePoint time);

private:
    friend class Engine;
    static void Advance(float seconds);
    static void Release();
};

}  // namespace vantoro
