#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

/// What nodes, shapes and clips have in common in a model's source. Everything is in game space until it is written.
namespace vantoro::model {

using Json = nlohmann::ordered_json;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

/// Runs a step, putting `place` before the message of whatever it throws.
template <class F>
auto Within(const std::string& place, F step) {
    try {
        return step();
    } catch (const std::exception& failure) {
        throw std::runtime_error(place + ": " + failure.what());
    }
}

Json ReadJson(const std::filesystem::path& file);
/// Refuses any other key, so that a misspelt one does not go unnoticed.
void AllowKeys(const Json& object, const std::vector<std::string_view>& keys);
/// From three numbers, or from one for all three.
Vec3 ToVec3(const Json& value);
/// From (pitch, yaw, roll) in degrees, as the engine turns.
Quat ToRotation(Vec3 degrees);
/// The entries of the list under `key`, each replaced by the copies that its "copies", "row" and "ring" ask for.
std::vector<Json> Entries(const Json& parent, const char* key);

struct Pose {
    /// Takes over the "at", "turn" and "scale" that the source has, then applies its "orbit".
    void Read(const Json& source);
    glm::mat4 Matrix() const;

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

/// What a part of a source inherits from those around it.
struct Context {
    /// Adds the source's "palette" and "recolor".
    Context With(const Json& source) const;
    /// For reading that file.
    Context Entering(const std::filesystem::path& file) const;
    /// For the shapes and children of the node of that name.
    Context ForNode(const std::string& name) const;
    /// sRGB with alpha, from a name or an HTML text.
    Vec4 Color(const std::string& text) const;

    std::filesystem::path folder;
    int fileDepth = 0;
    /// Multiplies the segments of every shape.
    float detail = 1;
    /// The factor of a level of detail, which `detail` includes, and the nodes that keep the model's own detail in it.
    float level = 1;
    std::vector<std::string> keptNodes;
    std::map<std::string, Vec4> palette;
    std::map<std::string, Vec4> recolored;
};

}  // namespace vantoro::model
