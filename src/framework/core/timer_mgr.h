#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/base_component.h"
#include "framework/core/conversions.h"

namespace vantoro {

struct Timer {
    /// Gets the timer's id and its parameters, or nothing at all.
    using Handler = Callback<std::uint32_t, const std::vector<std::any>&>;

    std::uint32_t id = 0;
    /// Seconds, or fixed steps for a frame timer.
    float _time = 0;
    float tickTime = 0;
    bool _loop = false;
    bool _isFrame = false;
    /// Alive: a timer that is not is reclaimed at the next tick, and its id is given out again.
    bool enable = false;
    /// Running.
    bool operation = false;
    Handler _callBack;
    std::vector<std::any> _paramsObj;
};

/// Timers and the server's clock, on the root object. Time is added up in 32-bit tenths of a second, so a timer of 3 s
/// fires on its 31st tick. Main thread.
///
///     _poll = timers.CreateTimer(3, true, false, {this, &Board::FetchOnlineCount});
///     timers.StartTimer(_poll);
class TimerMgr : public BaseComponent {
public:
    void OnInit() override;

    /// Start it at once: the next tick reclaims a timer that has not been started.
    std::uint32_t CreateTimer(float time, bool loop, bool isFrame, Timer::Handler callBack,
                              std::vector<std::any> objs = {});
    void StartTimer(std::uint32_t id);
    void StopTimer(std::uint32_t id);
    void ResetTimer(std::uint32_t id);
    bool DestroyTimer(std::uint32_t id);
    Timer* GetTimerByID(std::uint32_t id) const;
    bool GetTimerEnable(std::uint32_t id) const;

    /// The server's time as last pushed, plus the whole seconds since.
    DateTime CurServerTimer{};
    /// Whether that clock runs. Any thread.
    std::atomic<bool> StartTime = false;

private:
    void FixedUpdate() override { Tick(true); }
    void Update() override;

    void Tick(bool frameTimers);
    std::uint32_t CreateID();
    Timer* FindOrComplain(std::uint32_t id) const;

    std::vector<std::unique_ptr<Timer>> timeTimers;
    std::vector<Timer*> waitDelTimers;
    std::vector<std::unique_ptr<Timer>> delTimers;
    std::uint32_t indexID = 1;
    float _timer = 0;
};

}  // namespace vantoro
