#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantoro {

/// Marks the stage of a space. Its children "PublicMicListenRange" and "PublicMicStageRange" carry the colliders, on
/// the portals' layer, of the area where the stage is heard and of the stage itself; the two ranges here only say
/// how large the content means them to be.
class PublicMic final : public Behaviour {
public:
    /// The first part of the stage's room id.
    std::string MicID = "0301";
    Vec3 ListenRange{12, 0.1f, 12};
    Vec3 StageRange{3, 0.1f, 3};

private:
    void Configure(const Fields& fields) override;
};

}  // namespace vantoro
