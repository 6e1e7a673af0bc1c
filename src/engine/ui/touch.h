#pragma once

#include <optional>

#include "engine/core/math.h"

namespace vantoro {

/// The finger, or the mouse, as this frame sees it, whether or not it is on the UI. Every touch has a frame in which
/// it began and a later one in which it ended, however short it was.
///
///     if (const auto touch = Touch::Current(); touch && touch->phase == Touch::Phase::Ended) Pick(touch->position);
struct Touch {
    enum class Phase { Began, Held, Ended };

    static std::optional<Touch> Current();
    /// The screen point where the finger is, or last was.
    static Vec2 LastPosition();

    Phase phase = Phase::Began;
    Vec2 position{0};
    /// The UI takes it whole. At its end, also when it was the second tap of a double tap that the UI swallowed.
    bool beganOnUi = false;
    /// At its end: it is the second tap of a double tap on the world, near the first and within the platform's
    /// interval of it. The world decides whether it is a tap of its own: it should not undo what the first did.
    bool secondOfADoubleTap = false;
};

}  // namespace vantoro
