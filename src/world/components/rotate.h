#pragma once

#include "engine/scene/scene_object.h"

namespace vantoro {

/// Turns its object about the world's up axis at 100 degrees a second, from the pose that it starts in: a decoration
/// of the scenes. `angle` is in degrees and grows without wrapping.
class Rotate final : public Behaviour {
public:
    static constexpr float DEGREES_PER_SECOND = 100;

    Vec3 angle{0};

private:
    void Start() override;
    void Update() override;
};

}  // namespace vantoro
