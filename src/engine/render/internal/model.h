#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/internal/animation_set.h"
#include "engine/render/mesh.h"

namespace vantoro {

/// What a glTF file holds, checked and in game space. Nodes have the numbers that they have in the file.
struct Model {
    struct ComponentSource {
        std::string type;
        nlohmann::json fields;
    };

    struct Node {
        std::string name;
        std::string tag;
        int layer = 0;
        bool active = true;
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};
        MeshPtr mesh;
        /// May be null.
        MeshLevels levels;
        /// Colliders, then behaviours.
        std::vector<ComponentSource> components;
        std::vector<int> children;
    };

    std::string file;
    std::vector<Node> nodes;
    int root = 0;
    /// Null without clips.
    std::shared_ptr<const AnimationSet> animations;
};

}  // namespace vantoro
