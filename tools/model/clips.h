#pragma once

#include "model/node.h"

namespace vantoro::model {

struct Track {
    enum class Property { Position, Rotation, Scale };

    int node;
    Property property;
    bool stepped;
    std::vector<float> times;
    /// The node's whole pose at each time.
    std::vector<Pose> poses;
};

struct Clip {
    std::string name;
    std::vector<Track> tracks;
};

/// The root's clips, with eased and wide turns cut into straight pieces.
std::vector<Clip> ReadClips(const Tree& tree);

}  // namespace vantoro::model
