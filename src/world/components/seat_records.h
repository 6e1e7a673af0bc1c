#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace vantoro {

/// One seat of a bench or another seat object, as its layout places it.
struct GrounpPoint {
    /// The seat's index in its group.
    int GrounpID = 0;
    /// A seated avatar takes its position and rotation.
    Ref<SceneObject> SeatPoint;
    /// An avatar that stands up goes to its x and z.
    Ref<SceneObject> StandPoint;
};

/// What is known of a seat that a player sits on. The seat logic sets only `ID`, the seat entity's id.
struct InteractionData {
    /// In thousandths.
    struct PosPoint {
        int X = 0;
        int Y = 0;
        int Z = 0;
    };

    std::string ID;
    bool IsChat = false;
    int Style = 0;
    int Number = 0;
    PosPoint Pos;
    PosPoint Rot;
};

}  // namespace vantoro
