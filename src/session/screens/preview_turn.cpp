/*
 * Turns the finger's movement since the last call into a rotation about the y axis.
 * `firstTouchPos` carries the position from one frame to the next, which is why a drag needs an
 * `Update` every frame.
 */
#include "session/screens/preview_turn.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/touch.h"

namespace vantoro {
namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr float TURN_RATE = 0.5f;

}  // namespace

float PreviewTurn::Angle() {
    const auto touch = Touch::Current();
    if (!touch || touch->phase == Touch::Phase::Ended) return 0;
    if (touch->phase == Touch::Phase::Began) {
        // Recording without turning keeps the model from jumping by the distance to where the last
        // drag ended.
        firstTouchPos = touch->position;
        return 0;
    }
    if (touch->position == firstTouchPos) return 0;
    // Old minus new, so a move to smaller x is positive: 10 units in a 0.02 s frame give 10 *
    // 57.29578 * 0.5 * 0.02, about 5.7 degrees.
    const float angle = (firstTouchPos.x - touch->position.x) * DEGREES_PER_RADIAN * TURN_RATE * Time::Delta();
    firstTouchPos = touch->position;
    return angle;
}

void PreviewTurn::Update(SceneObject& model) {
    const float angle = Angle();
    if (angle != 0) model.SetRotation(FromEuler({0, angle, 0}) * model.Rotation());
}

}  // namespace vantoro
