/*
 * Plays a model's clips by writing a pose to its objects as frames pass. `Play` and the parameters
 * only note what is wanted; `Player` then takes each active animator through `ChooseState`,
 * `Advance` and `Pose`, in that order, since each works on what the one before has set. `_pose`
 * keeps what was last shown, and a change of state fades from it.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/anim/internal/animation_set.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace vantoro {
namespace {

using Property = AnimationSet::Property;
using Value = AnimationSet::Value;

constexpr float FADE_SECONDS = 0.15f;

// A `Value` keeps w last, while `Quat` takes it first.
Quat ToQuat(Value value) {
    return {value.w, value.x, value.y, value.z};
}

Value Blend(Property property, Value from, Value to, float share) {
    if (property != Property::Rotation) return glm::mix(from, to, share);
    const Quat between = glm::slerp(ToQuat(from), ToQuat(to), share);
    return {between.x, between.y, between.z, between.w};
}

// With keys at 0, 1 and 2 seconds, a time of 1.5 lies between the last two and blends them half
// and half. Before the first key the first value holds, and after the last key the last one.
Value Sample(const AnimationSet::Track& track, Property property, float time) {
    const auto& [channel, stepped, times, values] = track;
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    const std::size_t last = next - 1;
    if (next == times.size() || stepped) return values[last];
    // `upper_bound` makes the next time strictly later than `time` and the last one not later, so
    // the divisor is above zero even where keys share a time.
    return Blend(property, values[last], values[next], (time - times[last]) / (times[next] - times[last]));
}

void Apply(SceneObject& object, Property property, Value value) {
    switch (property) {
        case Property::Position:
            return object.SetLocalPosition(value);
        case Property::Rotation:
            return object.SetLocalRotation(ToQuat(value));
        case Property::Scale:
            return object.SetLocalScale(value);
    }
}

}  // namespace

class Animator::Player final : public Service {
public:
    void Animate() override {
        std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
        for (const auto& animator : animators) {
            if (!animator->IsActiveAndEnabled()) continue;
            animator->ChooseState();
            animator->Advance(Time::Delta());
            animator->Pose();
        }
    }

    std::vector<Ref<Animator>> animators;
};

Animator::Animator(std::shared_ptr<const AnimationSet> set, std::vector<Ref<SceneObject>> targets)
    : _set(std::move(set)), _targets(std::move(targets)), _wanted(_set->start), _playing(_set->start) {}

void Animator::Awake() {
    Engine::Use<Player>().animators.emplace_back(this);
}

void Animator::Play(std::string_view state) {
    if (const auto found = _set->stateByName.find(state); found != _set->stateByName.end()) {
        _wanted = found->second;
    } else if (std::exchange(_lastUnknownState, state) != state) {
        console::Warn(fmt::format("{} has no animation state {}", Object().Name(), state));
    }
}

const std::string& Animator::CurrentState() const {
    return _set->states[_wanted].name;
}

float Animator::Parameter(std::string_view name, float unset) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? unset : found->second;
}

// Follows at most one transition a frame, the first in the list whose parameter has the value it
// asks for. The search starts from the state that `Play` may just have chosen.
void Animator::ChooseState() {
    for (const auto& transition : _set->states[_wanted].transitions) {
        if (GetBool(transition.parameter) != transition.value) continue;
        _wanted = transition.to;
        break;
    }
    if (std::exchange(_playing, _wanted) == _wanted) return;
    _time = 0;
    // The pose as last shown, even amid another fade, so the change starts without a jump. Before
    // the first frame there is none, and the fade is skipped.
    _fadeFrom = _pose;
    _fadeSecondsLeft = _pose.empty() ? 0 : FADE_SECONDS;
}

void Animator::Advance(float seconds) {
    const auto& state = _set->states[_playing];
    _time += seconds * GetFloat(state.speedParameter);
    // In a clip of 2 seconds, 2.5 becomes 0.5 if it loops and 2 if it does not. A looping clip of
    // no length takes the second way, as `fmod` by zero gives no number.
    _time = state.loops && state.seconds > 0 ? std::fmod(_time, state.seconds) : std::min(_time, state.seconds);
    _fadeSecondsLeft = std::max(0.0f, _fadeSecondsLeft - seconds);
}

void Animator::Pose() {
    const auto& channels = _set->channels;
    _pose.resize(channels.size());
    // Starting from the rest values resets what only the previous state animated.
    std::ranges::transform(channels, _pose.begin(), &AnimationSet::Channel::rest);
    for (const auto& track : _set->states[_playing].tracks) {
        _pose[track.channel] = Sample(track, channels[track.channel].property, _time);
    }
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const Property property = channels[i].property;
        // The old pose's share is the part of the fade still left: 0.05 of 0.15 seconds leaves it
        // a third.
        if (_fadeSecondsLeft > 0) _pose[i] = Blend(property, _pose[i], _fadeFrom[i], _fadeSecondsLeft / FADE_SECONDS);
        if (auto* target = _targets[i].Get()) Apply(*target, property, _pose[i]);
    }
}

}  // namespace vantoro
