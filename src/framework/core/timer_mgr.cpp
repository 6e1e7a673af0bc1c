#include "framework/core/timer_mgr.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/time.h"

namespace vantoro {
namespace {

constexpr float TICK_SECONDS = 0.1f;
constexpr float ADDSCECONDS = 1;
constexpr std::uint32_t ID_LIMIT = 4294967286;

void Call(const Timer& timer) {
    try {
        timer._callBack(timer.id, timer._paramsObj);
    } catch (const std::exception& failure) {
        console::Write({console::Level::Error, "Timer Call Back Error!", failure.what()});
    }
}

}  // namespace

void TimerMgr::OnInit() {
    BaseComponent::OnInit();
    StartRoutine(Every(TICK_SECONDS, {this, [this] { Tick(false); }}));
}

std::uint32_t TimerMgr::CreateTimer(float time, bool loop, bool isFrame, Timer::Handler callBack,
                                    std::vector<std::any> objs) {
    if (delTimers.empty()) delTimers.push_back(std::make_unique<Timer>());
    auto timer = std::move(delTimers.back());
    delTimers.pop_back();
    *timer = {.id = CreateID(),
              ._time = time,
              ._loop = loop,
              ._isFrame = isFrame,
              ._callBack = std::move(callBack),
              ._paramsObj = std::move(objs)};
    return timeTimers.emplace_back(std::move(timer))->id;
}

std::uint32_t TimerMgr::CreateID() {
    if (indexID >= ID_LIMIT) {
        console::Warn("Timer Index Is Full ..");
        indexID = 1;
    }
    while (GetTimerByID(indexID)) ++indexID;
    return indexID;
}

void TimerMgr::StartTimer(std::uint32_t id) {
    if (auto* timer = FindOrComplain(id)) timer->enable = timer->operation = true;
}

void TimerMgr::StopTimer(std::uint32_t id) {
    if (auto* timer = FindOrComplain(id)) timer->operation = false;
}

void TimerMgr::ResetTimer(std::uint32_t id) {
    if (auto* timer = FindOrComplain(id)) {
        timer->tickTime = 0;
        timer->operation = true;
    }
}

bool TimerMgr::DestroyTimer(std::uint32_t id) {
    auto* timer = GetTimerByID(id);
    if (!timer) return false;
    timer->enable = timer->operation = false;
    timer->_callBack = {};
    timer->tickTime = 0;
    return true;
}

Timer* TimerMgr::GetTimerByID(std::uint32_t id) const {
    const auto found = std::ranges::find(timeTimers, id, &Timer::id);
    return found == timeTimers.end() ? nullptr : found->get();
}

bool TimerMgr::GetTimerEnable(std::uint32_t id) const {
    const auto* timer = GetTimerByID(id);
    return timer && timer->enable;
}

Timer* TimerMgr::FindOrComplain(std::uint32_t id) const {
    auto* timer = GetTimerByID(id);
    if (!timer) console::Error("Not find timer by ID : " + std::to_string(id));
    return timer;
}

void TimerMgr::Tick(bool frameTimers) {
    // From the back, so that timers which a handler creates wait for the next tick.
    for (auto i = timeTimers.size(); i-- > 0;) {
        Timer& timer = *timeTimers[i];
        if (!timer.enable) {
            waitDelTimers.push_back(&timer);
        } else if (timer._isFrame == frameTimers && timer.operation) {
            timer.tickTime += frameTimers ? 1 : TICK_SECONDS;
            if (timer.tickTime < timer._time) continue;
            Call(timer);
            timer.operation = timer._loop;
            if (timer._loop) timer.tickTime = 0;
        }
    }
    for (; !waitDelTimers.empty(); waitDelTimers.pop_back()) {
        const auto place = std::ranges::find(timeTimers, waitDelTimers.back(), &std::unique_ptr<Timer>::get);
        delTimers.push_back(std::move(*place));
        timeTimers.erase(place);
    }
}

void TimerMgr::Update() {
    if (!StartTime) return;
    _timer += Time::Delta();
    if (_timer < ADDSCECONDS) return;
    _timer = 0;
    CurServerTimer += std::chrono::seconds(1);
}

}  // namespace vantoro
