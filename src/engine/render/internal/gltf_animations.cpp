/*
 * Builds an animation set from a glTF file: each animation becomes a state, and its channels
 * become tracks of keys in the game's axes. The set has one channel for each animated pair of node
 * and property, shared by the tracks of all states. The animator's rules come last, because they
 * look states up by name.
 */
#include <algorithm>
#include <map>

#include "engine/render/internal/gltf_file.h"
#include "engine/render/internal/gltf_model.h"

namespace vantoro {
namespace {

using gltf::At;
using gltf::Require;
using nlohmann::json;
using Property = AnimationSet::Property;
using Value = AnimationSet::Value;

const std::map<std::string, Property> PROPERTIES{
    {"translation", Property::Position}, {"rotation", Property::Rotation}, {"scale", Property::Scale}};

Value RestValue(const Model::Node& node, Property property) {
    if (property == Property::Rotation) return {node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w};
    return {property == Property::Position ? node.position : node.scale, 0};
}

// Turning the x axis round leaves a scale as it is, since a scale has no sign to change with the
// axis.
Value ToGame(Value value, Property property) {
    if (property == Property::Rotation) return gltf::ToGameRotation(value);
    return property == Property::Position ? Value(gltf::ToGameVector(value), 0) : value;
}

AnimationSet::Track ReadTrack(GltfFile& file, const tinygltf::AnimationSampler& sampler, Property property) {
    AnimationSet::Track track{.stepped = sampler.interpolation == "STEP"};
    for (const auto& time : file.Vectors(sampler.input)) track.times.push_back(time.x);
    // `GltfFile` refuses empty accessors, so there is a first key here, and a last one for
    // `ReadAnimations`. Equal times count as sorted.
    Require(std::ranges::is_sorted(track.times) && track.times.front() >= 0, "a clip's keys are out of order");

    // A spline's key lies between its two tangents, which are left out.
    const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const auto values = file.Vectors(sampler.output);
    Require(values.size() == track.times.size() * perKey, "a clip's times and values differ in number");
    // Two spline keys come with six values: the loop starts at 3 / 2 = 1 and takes 1 and 4. With
    // one value for each key it starts at 0 and takes them all.
    for (std::size_t i = perKey / 2; i < values.size(); i += perKey)
        track.values.push_back(ToGame(values[i], property));
    return track;
}

void ApplyRules(const json& rules, AnimationSet& set) {
    // Turns a clip's name into its index in `states`, and throws for a name that the file lacks.
    const auto indexOf = [&](const std::string& name) {
        if (!set.stateByName.contains(name)) throw std::runtime_error("the animator names no clip: " + name);
        return set.stateByName.at(name);
    };
    if (rules.contains("start")) set.start = indexOf(rules["start"]);
    for (const auto& [name, rule] : rules.value("states", std::map<std::string, json>())) {
        auto& state = set.states[indexOf(name)];
        state.loops = rule.value("loop", true);
        state.speedParameter = rule.value("speed", "");
        // All "when" transitions of a state come before its "unless" ones; `value` records which
        // kind each is.
        for (const bool value : {true, false}) {
            for (const auto& [parameter, to] : rule.value(value ? "when" : "unless", json::object_t())) {
                state.transitions.push_back({parameter, value, indexOf(to)});
            }
        }
    }
}

}  // namespace

AnimationSet ReadAnimations(GltfFile& file, const std::vector<Model::Node>& nodes, const json& rules) {
    AnimationSet set;
    std::map<std::pair<int, Property>, std::size_t> channels;
    for (const auto& animation : file->animations) {
        // `size()` is the index that the next line fills. When two clips share a name, both become
        // states but the name keeps leading to the first.
        set.stateByName.emplace(animation.name, set.states.size());
        auto& state = set.states.emplace_back(AnimationSet::State{.name = animation.name});
        for (const auto& source : animation.channels) {
            // Other paths, such as glTF's "weights" for morph targets, are passed over.
            if (!PROPERTIES.contains(source.target_path)) continue;
            const Property property = PROPERTIES.at(source.target_path);
            const int node = source.target_node;
            // The first track for a pair claims the next free index, and later ones find it again:
            // if two clips turn node 3, both tracks get the same channel.
            const auto [channel, isNew] = channels.try_emplace({node, property}, set.channels.size());
            // Only a new pair needs its node number checked, as a known one has passed already.
            if (isNew) set.channels.push_back({node, property, RestValue(At(nodes, node, "node"), property)});

            auto track = ReadTrack(file, At(animation.samplers, source.sampler, "sampler"), property);
            track.channel = channel->second;
            // A state lasts until the latest key among its tracks.
            state.seconds = std::max(state.seconds, track.times.back());
            state.tracks.push_back(std::move(track));
        }
    }
    ApplyRules(rules, set);
    return set;
}

}  // namespace vantoro
