/*
 * Changes values over game time, one step a frame. `TweenPlayer` owns the playbacks, and a `Tween`
 * is only a weak handle to one, so the setters change a running playback and do nothing once it is
 * gone. Until the end, a step turns the time since the start into a fraction, eases it and hands
 * it to `apply`.
 */
#include "engine/anim/tween.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace vantoro {
namespace {

// Every curve goes from 0 at `t` 0 to 1 at `t` 1. `OutBack` passes the goal on its way: at 0.5 it
// gives 1 + 0.25 * (1.7 - 2.7 * 0.5) = 1.0875.
float Eased(Ease ease, float t) {
    constexpr float OVERSHOOT = 1.7f;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - rest * rest;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InOutSine:
            return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
        case Ease::OutQuart:
            return 1 - rest * rest * rest * rest;
        case Ease::OutBack:
            return 1 + rest * rest * (OVERSHOOT - (OVERSHOOT + 1) * rest);
    }
    return t;
}

}  // namespace

struct Tween::Playback {
    bool IsPlaying() const { return !ended && owner.IsAlive(); }
    bool RunsBackwards(long pass) const { return loop == Loop::Yoyo && pass % 2 == 1; }

    void Step() {
        // `FOREVER` is -1 and would put the end before the start, so it is ruled out first. A
        // length of zero ends at once, which also keeps it from the division below.
        if (seconds <= 0 || (passes != FOREVER && Time::HasReached(start + static_cast<double>(seconds) * passes))) {
            // Set before the callbacks, so `IsPlaying` is already false inside them and one that
            // throws is not called again.
            ended = true;
            // A yoyo of two passes ends on its way back, at 0; one of three ends at 1.
            apply(RunsBackwards(passes - 1) ? 0 : 1);
            onComplete();
            return;
        }
        double pass = 0;
        // After 2.5 seconds of a 2-second yoyo, 1.25 splits into pass 1 and 0.25; that pass runs
        // backwards, so the curve is read at 0.75.
        const auto t = static_cast<float>(std::modf((Time::Now() - start) / seconds, &pass));
        apply(Eased(ease, RunsBackwards(static_cast<long>(pass)) ? 1 - t : t));
    }

    Owner owner;
    float seconds;
    std::function<void(float)> apply;
    double start = Time::Now();
    Ease ease = Ease::OutQuad;
    int passes = 1;
    Loop loop = Loop::Restart;
    Action onComplete;
    bool ended = false;
};

/// Steps the tweens in the order they were made, so the newer of two on one value is the one that shows.
class TweenPlayer final : public Service {
public:
    void Animate() override {
        // Works on a copy, as a callback may make a new tween and so grow `playing`; that one gets
        // its first step in the next round. The test in the loop skips those ended by an earlier
        // callback.
        for (const auto& playback : std::vector(playing)) {
            if (playback->IsPlaying()) console::Guard("a tween", [&] { playback->Step(); });
        }
        std::erase_if(playing, [](const auto& playback) { return !playback->IsPlaying(); });
    }

    std::vector<std::shared_ptr<Tween::Playback>> playing;
};

Tween::Tween(Owner owner, float seconds, std::function<void(float)> apply)
    : _playback(Engine::Use<TweenPlayer>().playing.emplace_back(
          std::make_shared<Playback>(std::move(owner), seconds, std::move(apply)))) {}

Tween Tween::Move(SceneObject& object, Vec3 worldPosition, float seconds) {
    // The start is read now, not at the first step. The object is also the owner, so the reference
    // in the setter is not used after the object's end.
    return Between(&object, object.Position(), worldPosition, seconds, [&object](Vec3 v) { object.SetPosition(v); });
}

Tween Tween::Scale(SceneObject& object, Vec3 localScale, float seconds) {
    return Between(&object, object.LocalScale(), localScale, seconds, [&object](Vec3 v) { object.SetLocalScale(v); });
}

Tween Tween::SetEase(Ease ease) {
    if (const auto playback = _playback.lock()) playback->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int passes, Loop kind) {
    if (const auto playback = _playback.lock()) {
        playback->passes = passes;
        playback->loop = kind;
    }
    return *this;
}

Tween Tween::OnComplete(Action action) {
    if (const auto playback = _playback.lock()) playback->onComplete = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const {
    const auto playback = _playback.lock();
    return playback && playback->IsPlaying();
}

void Tween::Kill() {
    if (const auto playback = _playback.lock()) playback->ended = true;
}

}  // namespace vantoro
