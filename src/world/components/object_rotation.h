#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace vantoro {

/// Brings a decoration to life: a ball that spins and bobs, or a duck that swims from point to point, wobbling, and
/// rests now and then. Its values are in the scene's data.
class ObjectRotation final : public Behaviour {
public:
    enum class Exercise { Ball = 0, Duck = 1 };
    /// The axis and sense of the duck's wobble.
    enum class DuckRota { Left = 0, Right = 1, Up = 2, Down = 3 };

    Exercise _curExercise = Exercise::Ball;
    Ref<SceneObject> _rotateObj;
    /// Degrees a second.
    float _rotateSpeed = 10;
    /// Units a second.
    float _moveSpeed = 10;
    /// Of the bob, in units.
    float radius = 0.3f;
    std::vector<Ref<SceneObject>> _movePoint;
    float _rotateLookSpeed = 3;
    /// The bob's phase moves on by this each frame, whatever its length.
    float perRadian = 0.03f;
    float radian = 0;
    /// The middle of the bob.
    Vec3 _startPos{0};
    int _index = 0;
    float _duckMoveTimer = 0;
    /// Seconds of the next rest, and of the swim before it.
    float _duckWaitTimer = 3;
    float _duckWaitMoveTimer = 10;
    bool _isForwared = true;
    /// Degrees.
    float _duckRotate = 0;
    DuckRota _duckRota = DuckRota::Left;

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
    void Update() override;

    void Ball();
    void Duck();
    void Swim();
    void Rest();
    Quat Wobble(Quat rotation);
    void Shuffle();
};

}  // namespace vantoro
