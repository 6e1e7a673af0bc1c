#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vantoro {

/// The clips of one model with the rules for playing them, shared by the animators of all its instances.
struct AnimationSet {
    enum class Property { Position, Rotation, Scale };
    /// A vector in x, y and z, or a quaternion.
    using Value = glm::vec4;

    /// A property that at least one clip animates. It has its rest value in the others.
    struct Channel {
        int node;
        Property property;
        Value rest;
    };

    /// At least one key; the times never fall.
    struct Track {
        std::size_t channel;
        bool stepped;
        std::vector<float> times;
        std::vector<Value> values;
    };

    struct Transition {
        std::string parameter;
        bool value;
        std::size_t to;
    };

    /// A clip, under the clip's name.
    struct State {
        std::string name;
        std::vector<Track> tracks;
        float seconds = 0;
        bool loops = true;
        std::string speedParameter;
        std::vector<Transition> transitions;
    };

    std::vector<Channel> channels;
    std::vector<State> states;
    std::map<std::string, std::size_t, std::less<>> stateByName;
    std::size_t start = 0;
};

}  // namespace vantoro
