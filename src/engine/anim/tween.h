#pragma once

#include <functional>
#include <memory>

#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace vantoro {

class SceneObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutQuart, OutBack };
enum class Loop { Restart, Yoyo };

/// A value that changes over game time. It first moves on the engine's next tween step and ends with its owner;
/// dropping the handle does not end it. The default ease is `OutQuad`. Main thread. UI items have their own tweens.
///
///     Tween::Move(cloud, farEnd, 20).SetEase(Ease::Linear).SetLoops(Tween::FOREVER, Loop::Yoyo);
///     _sheet.MoveTo({0, -900}, 0.2f).OnComplete(this, &Sheet::Close);
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    /// `apply` gets the eased fraction, exactly 1 (after a yoyo's way back, 0) at the end.
    Tween(Owner owner, float seconds, std::function<void(float)> apply);

    template <class T, class Setter>
    static Tween Between(Owner owner, T from, T to, float seconds, Setter set) {
        return {std::move(owner), seconds, [=](float t) { set(t == 1 ? to : from + (to - from) * t); }};
    }
    static Tween Move(SceneObject& object, Vec3 worldPosition, float seconds);
    static Tween Scale(SceneObject& object, Vec3 localScale, float seconds);

    Tween SetEase(Ease ease);
    /// `passes` counts each way of a yoyo.
    Tween SetLoops(int passes, Loop kind);
    template <class O, class F>
    Tween OnComplete(const O& owner, F function) {
        return OnComplete(Action(owner, std::move(function)));
    }
    Tween OnComplete(Action action);

    bool IsPlaying() const;
    /// Stops where it is, without completing.
    void Kill();

private:
    struct Playback;
    friend class TweenPlayer;
    std::weak_ptr<Playback> _playback;
};

}  // namespace vantoro
