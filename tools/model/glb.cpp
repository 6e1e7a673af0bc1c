/*
 * Writes a model as one binary glTF string: JSON that describes it and a binary part with the
 * numbers. WriteGlb checks the levels, has one Writer add the nodes in tree order and then the
 * clips, and calls Finish last to join the two parts. On the way AddMesh and AddClip pass their
 * values through AddAccessor into the common binary part, while Share keeps equal list items from
 * being written twice. Positions, normals and rotations cross from the game's space to glTF's
 * through ToGltf.
 */
#include "model/glb.h"

#include <bit>
#include <cstdint>

#include <glm/gtc/color_space.hpp>

namespace vantoro::model {
namespace {

constexpr int GLTF_UNSIGNED_INT = 5125;
constexpr int GLTF_FLOAT = 5126;
constexpr const char* UNLIT = "KHR_materials_unlit";

/// glTF's space is the game's with x turned round.
Vec3 ToGltf(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// Mirroring x keeps turns about x and reverses those about y and z, hence the two signs. glTF
// stores w last.
Vec4 ToGltf(Quat rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

template <int N>
Json ToJson(glm::vec<N, float> vector) {
    return std::vector(&vector.x, &vector.x + N);
}

// Copies raw memory, so T must have no padding, and the host must be little-endian as glTF is.
template <class T>
std::string BytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

std::string Word(std::size_t number) {
    return BytesOf(std::vector{static_cast<std::uint32_t>(number)});
}

/// Triangles in glTF's terms: each vertex once, linear colours, corners anticlockwise from the front.
struct IndexedTriangles {
    using Numbers = std::array<float, sizeof(Vertex) / sizeof(float)>;

    explicit IndexedTriangles(const Triangles& triangles) {
        for (auto [a, b, c] : triangles) {
            const Vec3 area = glm::cross(ToGltf(b.position - a.position), ToGltf(c.position - a.position));
            // Mirroring flips the winding, so it is worked out anew: if the face's cross product
            // points against its summed normals, two corners change places.
            if (glm::dot(area, ToGltf(a.normal + b.normal + c.normal)) < 0) std::swap(b, c);
            for (const auto& vertex : {a, b, c}) Add(vertex);
        }
    }

    void Add(const Vertex& vertex) {
        // The key is every float of the vertex, so Vertex must hold nothing else. positions.size()
        // is the index a new vertex gets, read before the vertex is added.
        const auto [entry, isNew] = known.try_emplace(std::bit_cast<Numbers>(vertex), positions.size());
        indices.push_back(entry->second);
        if (!isNew) return;
        positions.push_back(ToGltf(vertex.position));
        normals.push_back(ToGltf(vertex.normal));
        colors.push_back(glm::convertSRGBToLinear(vertex.color));
    }

    std::vector<Vec3> positions, normals;
    std::vector<Vec4> colors;
    std::vector<std::uint32_t> indices;
    std::map<Numbers, std::uint32_t> known;
};

// Replaces names under "node" by tree indices, searching outward from the node that holds the
// extras. These are also the indices in the file, because WriteGlb adds nodes in tree order.
void ResolveReferences(Json& value, const Tree& tree, int from) {
    if (value.contains("node")) {
        value["node"] = tree.Find(value["node"], from);
    } else if (value.is_structured()) {
        for (auto& element : value) ResolveReferences(element, tree, from);
    }
}

class Writer {
public:
    // Must be called with index 0, 1, 2 and so on, since a node's place in "nodes" is its index.
    void AddNode(const Tree& tree, int index, const std::vector<Level>& levels) {
        const auto& entry = tree.Entries()[index];
        const Node& node = *entry.node;
        Json written{{"name", node.name},
                     {"translation", ToJson(ToGltf(node.pose.position))},
                     {"rotation", ToJson(ToGltf(node.pose.rotation))},
                     {"scale", ToJson(node.pose.scale)}};
        // A node with nothing visible at full detail gets no levels, whatever its coarser versions
        // hold.
        if (const Mesh visible = WithoutHidden(node.mesh, node.solids); !visible.empty()) {
            written["mesh"] = AddMesh(visible);
            for (const auto& [levelTree, beyond] : levels) {
                const Node& coarser = *levelTree->Entries()[index].node;
                // Listed even without a mesh, since its "beyond" is where the nearer mesh stops.
                Json level{{"beyond", beyond}};
                if (const Mesh shown = WithoutHidden(coarser.mesh, coarser.solids); !shown.empty()) {
                    level["mesh"] = AddMesh(shown);
                }
                written["extras"]["levels"].push_back(std::move(level));
            }
        }
        if (!entry.children.empty()) written["children"] = entry.children;
        if (!node.extras.empty()) {
            Json& extras = written["extras"];
            // Merges, so the levels written above stay.
            extras.update(node.extras);
            ResolveReferences(extras, tree, index);
        }
        _gltf["nodes"].push_back(std::move(written));
    }

    void AddClip(const Clip& clip) {
        Json channels, samplers;
        for (const auto& track : clip.tracks) {
            const auto [path, values] = AddValues(track);
            // glTF asks for min and max on key times; as they rise, the first and last will do.
            const Json bounds{{"min", {track.times.front()}}, {"max", {track.times.back()}}};
            // samplers.size() is the index of the sampler pushed next, so the channel has to go
            // first.
            channels.push_back({{"sampler", samplers.size()}, {"target", {{"node", track.node}, {"path", path}}}});
            samplers.push_back({{"input", AddAccessor(track.times, bounds)},
                                {"output", values},
                                {"interpolation", track.stepped ? "STEP" : "LINEAR"}});
        }
        _gltf["animations"].push_back({{"name", clip.name}, {"channels", channels}, {"samplers", samplers}});
    }

    std::string Finish() {
        if (!_binary.empty()) _gltf["buffers"].push_back({{"byteLength", _binary.size()}});
        std::string text = _gltf.dump();
        // Pads to a multiple of four, as glTF wants: for 13 bytes, the unsigned -13 % 4 is 3. The
        // binary part needs no padding, being all four-byte numbers.
        text.append(-text.size() % 4, ' ');
        std::string chunks = Word(text.size()) + "JSON" + text;
        if (!_binary.empty()) chunks += Word(_binary.size()) + "BIN" + '\0' + _binary;
        // The 12 is the header itself: "glTF", the version and the total length.
        return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
    }

private:
    /// The index of the item in one of the file's lists, to which it is added unless an equal one is there.
    std::size_t Share(const std::string& list, const Json& item) {
        // The list's name is part of the key, so equal items of two lists stay apart. The stored
        // number is the list's length before the push, hence the new item's index.
        const auto [entry, isNew] = _shared.try_emplace(list + item.dump(), _gltf[list].size());
        if (isNew) _gltf[list].push_back(item);
        return entry->second;
    }

    template <class T>
    std::size_t AddAccessor(const std::vector<T>& values, Json accessor = Json::object()) {
        constexpr const char* TYPES[] = {"SCALAR", "VEC2", "VEC3", "VEC4"};
        // Equal bytes are stored once, even for different accessors; the offset is where new bytes
        // will begin.
        const auto [entry, isNew] = _offsets.try_emplace(BytesOf(values), _binary.size());
        const auto& [bytes, offset] = *entry;
        if (isNew) _binary += bytes;
        accessor["bufferView"] =
            Share("bufferViews", {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
        accessor["componentType"] = std::is_integral_v<T> ? GLTF_UNSIGNED_INT : GLTF_FLOAT;
        accessor["count"] = values.size();
        // Picks by the count of floats: a Vec3 has 12 bytes, and 12 / 4 - 1 = 2 is "VEC3".
        accessor["type"] = TYPES[sizeof(T) / sizeof(float) - 1];
        return Share("accessors", accessor);
    }

    std::size_t AddMaterial(Material material) {
        // glTF takes a missing metallicFactor as 1, so the 0 is written out.
        Json written{{"pbrMetallicRoughness", {{"metallicFactor", 0}}},
                     {"alphaMode", material.blended ? "BLEND" : "OPAQUE"}};
        if (material.unlit) {
            written["extensions"][UNLIT] = Json::object();
            Share("extensionsUsed", UNLIT);
        }
        return Share("materials", written);
    }

    // Makes one primitive for each material. Each needs at least one triangle, because the bounds
    // start from its first position.
    std::size_t AddMesh(const Mesh& mesh) {
        Json primitives;
        for (const auto& [material, triangles] : mesh) {
            const IndexedTriangles indexed(triangles);
            Vec3 low = indexed.positions.front(), high = low;
            for (const Vec3 position : indexed.positions) {
                low = glm::min(low, position);
                high = glm::max(high, position);
            }
            // glTF requires bounds on POSITION; these come from the mirrored positions, the ones
            // stored.
            const Json attributes{
                {"POSITION", AddAccessor(indexed.positions, {{"min", ToJson(low)}, {"max", ToJson(high)}})},
                {"NORMAL", AddAccessor(indexed.normals)},
                {"COLOR_0", AddAccessor(indexed.colors)}};
            primitives.push_back({{"attributes", attributes},
                                  {"indices", AddAccessor(indexed.indices)},
                                  {"material", AddMaterial(material)}});
        }
        return Share("meshes", {{"primitives", primitives}});
    }

    /// The name of the track's property, and the accessor of its values.
    std::pair<const char*, std::size_t> AddValues(const Track& track) {
        std::vector<Vec3> positions, scales;
        std::vector<Vec4> rotations;
        for (const auto& pose : track.poses) {
            positions.push_back(ToGltf(pose.position));
            rotations.push_back(ToGltf(pose.rotation));
            scales.push_back(pose.scale);
        }
        if (track.property == Track::Property::Position) return {"translation", AddAccessor(positions)};
        if (track.property == Track::Property::Rotation) return {"rotation", AddAccessor(rotations)};
        return {"scale", AddAccessor(scales)};
    }

    Json _gltf = Json::parse(R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}]})");
    std::string _binary;
    std::map<std::string, std::size_t> _offsets;
    std::map<std::string, std::size_t> _shared;
};

}  // namespace

std::string WriteGlb(const Tree& tree, const std::vector<Clip>& clips, const std::vector<Level>& levels) {
    for (const auto& level : levels) {
        const auto& entries = level.tree->Entries();
        // AddNode matches levels to nodes by index alone, so the paths must agree in number and
        // order.
        const bool same = entries.size() == tree.Entries().size() &&
                          std::ranges::equal(entries, tree.Entries(), {}, &Tree::Entry::path, &Tree::Entry::path);
        if (!same) throw std::runtime_error("a level of detail has other nodes than the model");
    }
    Writer writer;
    for (int i = 0; i < std::ssize(tree.Entries()); ++i) {
        Within(tree.Entries()[i].path, [&] { writer.AddNode(tree, i, levels); });
    }
    for (const auto& clip : clips) writer.AddClip(clip);
    return writer.Finish();
}

}  // namespace vantoro::model
