/*
 * Draws a still picture of a model in software. DrawPortrait reads the settings, poses the nodes
 * through WorldMatrices, then takes each triangle through Camera, which lights and projects its
 * corners, to Canvas, which fills it into a grid finer than the picture. Opaque triangles must be
 * filled before blended ones, which are tested against the depth that the opaque ones left.
 * Canvas::Finish averages the grid down to pixels.
 */
#include "model/portrait.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "model/clips.h"

namespace vantoro {
namespace {

using namespace model;

/// Each pixel is the mean of this many squared samples, which smooths the edges.
constexpr int SAMPLES = 3;
// Project refuses points nearer than this, which also keeps its division by depth away from zero.
constexpr float NEAR_PLANE = 0.05f;

struct Look {
    Vec3 from{0, 1.5f, 3};
    Vec3 lookAt{0, 1, 0};
    // In degrees from the bottom of the picture to the top, as Camera measures it against the
    // height.
    float fieldOfView = 30;
    /// As the game's camera sees it by default.
    Vec3 sunDirection{0.45f, -1, 0.55f};
    Vec3 sunColor{1};
    Vec3 ambientColor{0.74f, 0.73f, 0.86f};
};

// Its x and y count samples on the Canvas, SAMPLES to a pixel, from the upper left corner.
struct ScreenVertex {
    Vec3 point;  // pixels, and the depth ahead of the camera
    Vec4 color;
};

/// The pose of each node at `time` of the clip, or at rest without one.
std::vector<glm::mat4> WorldMatrices(const Tree& tree, const Clip* clip, float time) {
    // Nodes start at rest, and a track then replaces just its own property.
    std::vector<Pose> poses;
    for (const auto& entry : tree.Entries()) poses.push_back(entry.node->pose);
    for (const auto& track : clip ? clip->tracks : std::vector<Track>{}) {
        // Finds the keys around `time`: with keys at 0, 0.5 and 1, a time of 0.6 gives next 2,
        // from 1, to 2 and a share of 0.2. Outside the keys, from and to meet, the span is 0, and
        // the first or last pose holds.
        const auto next = std::ranges::upper_bound(track.times, time) - track.times.begin();
        const auto from = std::max<std::ptrdiff_t>(next - 1, 0);
        const auto to = std::min<std::ptrdiff_t>(next, std::ssize(track.times) - 1);
        const float span = track.times[to] - track.times[from];
        const float share = track.stepped || span <= 0 ? 0 : (time - track.times[from]) / span;
        const Pose &a = track.poses[from], &b = track.poses[to];
        Pose& pose = poses[track.node];
        if (track.property == Track::Property::Position) pose.position = glm::mix(a.position, b.position, share);
        if (track.property == Track::Property::Rotation) pose.rotation = glm::slerp(a.rotation, b.rotation, share);
        if (track.property == Track::Property::Scale) pose.scale = glm::mix(a.scale, b.scale, share);
    }
    std::vector<glm::mat4> matrices;
    for (const auto& entry : tree.Entries()) {
        // matrices.size() is the index of the node at hand. Parents come before their children in
        // a Tree, so the parent's matrix is there already.
        const glm::mat4 own = poses[matrices.size()].Matrix();
        matrices.push_back(entry.parent < 0 ? own : matrices[entry.parent] * own);
    }
    return matrices;
}

// A grid of samples, SAMPLES times as wide and high as the picture. Each has a colour, not
// premultiplied, and the depth of the nearest opaque triangle so far.
class Canvas {
public:
    Canvas(int width, int height, Vec4 background)
        : _width(width * SAMPLES),
          _height(height * SAMPLES),
          _color(_width * _height, background),
          _depth(_width * _height, INFINITY) {}

    /// Blended triangles are drawn over what is there and leave the depth alone.
    void Fill(const std::array<ScreenVertex, 3>& corners, bool blended) {
        const auto& [a, b, c] = corners;
        const float area = Edge(a.point, b.point, c.point);
        // A triangle seen edge on covers nothing, and the weights below divide by its area.
        if (std::abs(area) < 1e-12f) return;
        const Vec3 low = glm::min(a.point, glm::min(b.point, c.point));
        const Vec3 high = glm::max(a.point, glm::max(b.point, c.point));
        // Clipped to the canvas, so a triangle partly outside writes no sample beyond it.
        const int x0 = std::max(0, static_cast<int>(low.x)), x1 = std::min(_width - 1, static_cast<int>(high.x));
        const int y0 = std::max(0, static_cast<int>(low.y)), y1 = std::min(_height - 1, static_cast<int>(high.y));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Vec3 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0);
                // The share of each corner at the sample's centre. With corners (0, 0), (4, 0) and
                // (0, 4), the point (0.5, 0.5) gets 12, 2 and 2 of 16, so 0.75, 0.125 and 0.125.
                // Dividing by the signed area makes inside weights positive for either winding, so
                // triangles show from both sides.
                const Vec3 weight =
                    Vec3(Edge(b.point, c.point, p), Edge(c.point, a.point, p), Edge(a.point, b.point, p)) / area;
                // Zero counts as inside, so triangles that share an edge leave no gap.
                if (weight.x < 0 || weight.y < 0 || weight.z < 0) continue;
                const float depth = glm::dot(weight, Vec3(a.point.z, b.point.z, c.point.z));
                const std::size_t at = static_cast<std::size_t>(y) * _width + x;
                if (depth >= _depth[at]) continue;
                const Vec4 color = weight.x * a.color + weight.y * b.color + weight.z * c.color;
                if (blended) {
                    _color[at] = Over(color, _color[at]);
                } else {
                    _color[at] = color;
                    _depth[at] = depth;
                }
            }
        }
    }

    Picture Finish() const {
        Picture picture{_width / SAMPLES, _height / SAMPLES};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                Vec4 sum(0);  // premultiplied, so that clear samples do not darken an edge
                for (int dy = 0; dy < SAMPLES; ++dy) {
                    for (int dx = 0; dx < SAMPLES; ++dx) {
                        const Vec4 sample =
                            _color[static_cast<std::size_t>(y * SAMPLES + dy) * _width + x * SAMPLES + dx];
                        sum += Vec4(Vec3(sample) * sample.a, sample.a);
                    }
                }
                sum /= SAMPLES * SAMPLES;
                // Undoes the premultiplying: one opaque red sample and eight clear ones give full
                // red at alpha 1/9, stored as 255 and 28. A wholly clear pixel becomes zero
                // instead of dividing by it.
                const Vec3 straight = sum.a > 0 ? Vec3(sum) / sum.a : Vec3(0);
                for (const float channel : {straight.r, straight.g, straight.b, sum.a}) {
                    picture.rgba.push_back(
                        static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)));
                }
            }
        }
        return picture;
    }

private:
    // Twice the signed area of a, b and p; the sign tells on which side of the line through a and
    // b the point lies.
    static float Edge(Vec3 a, Vec3 b, Vec3 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }
    // Lays one colour over another: two of alpha 0.5 make 0.5 + 0.5 * 0.5 = 0.75. The division
    // takes the alpha back out of the colour.
    static Vec4 Over(Vec4 top, Vec4 below) {
        const float alpha = top.a + below.a * (1 - top.a);
        if (alpha <= 0) return Vec4(0);
        return {(Vec3(top) * top.a + Vec3(below) * below.a * (1 - top.a)) / alpha, alpha};
    }

    int _width, _height;
    std::vector<Vec4> _color;
    std::vector<float> _depth;
};

class Camera {
public:
    Camera(const Look& look, int width, int height) : _look(look), _width(width * SAMPLES), _height(height * SAMPLES) {
        const Vec3 forward = glm::normalize(look.lookAt - look.from);
        _right = glm::normalize(glm::cross(Vec3(0, 1, 0), forward));  // left-handed: x right, y up, z ahead
        _up = glm::cross(forward, _right);
        _forward = forward;
        // Samples per unit at depth 1. At 90 degrees and 900 samples of height this is 450, so a
        // point 1 up and 1 ahead lands on the top edge.
        _focal = 0.5f * static_cast<float>(_height) / std::tan(glm::radians(look.fieldOfView) / 2);
    }

    /// Null behind the camera.
    std::optional<ScreenVertex> Project(Vec3 world, Vec4 color) const {
        const Vec3 relative = world - _look.from;
        const float depth = glm::dot(relative, _forward);
        if (depth < NEAR_PLANE) return std::nullopt;
        const float x = 0.5f * static_cast<float>(_width) + _focal * glm::dot(relative, _right) / depth;
        const float y = 0.5f * static_cast<float>(_height) - _focal * glm::dot(relative, _up) / depth;
        return ScreenVertex{{x, y, depth}, color};
    }

    /// As the game's surface shader lights a vertex.
    Vec4 Light(Vec4 color, Vec3 normal, bool unlit) const {
        if (unlit) return color;
        // sunDirection is the way the light travels, so it is turned round to compare with the
        // normal.
        const float facing = glm::dot(glm::normalize(normal), -glm::normalize(_look.sunDirection));
        // Sunlight reaches round the side: it is full from a facing of 0.8, about 0.3 of the way
        // at 0, and gone at -0.35, where ambient light alone is left.
        const Vec3 light =
            glm::mix(_look.ambientColor, _look.sunColor, std::clamp((facing + 0.35f) / 1.15f, 0.0f, 1.0f));
        return {Vec3(color) * light, color.a};
    }

private:
    Look _look;
    int _width, _height;
    Vec3 _right, _up, _forward;
    float _focal;
};

Vec3 ReadColor(const Json& source, const char* key, Vec3 otherwise, const Context& context) {
    return source.contains(key) ? Vec3(context.Color(source[key])) : otherwise;
}

}  // namespace

Picture DrawPortrait(const std::filesystem::path& source) {
    return Within(source.string(), [&] {
        const Json portrait = ReadJson(source);
        AllowKeys(portrait, {"model", "size", "clip", "time", "from", "lookAt", "fieldOfView", "background",
                             "sunDirection", "ambientColor"});
        const Context context = Context{}.Entering(source);
        // The path counts from the portrait's folder. The portrait's own context serves its
        // colours, while the model gets a fresh one.
        const Node root = ReadNodeFile(source.parent_path() / portrait.at("model").get<std::string>(), {});
        const Tree tree(root);

        const auto clips = ReadClips(tree);
        const auto clip = std::ranges::find(clips, portrait.value("clip", std::string()), &Clip::name);
        // Below, end() becomes a null clip and so the rest pose, which is why a wrong name has to
        // be refused here.
        if (portrait.contains("clip") && clip == clips.end()) throw std::runtime_error("the model has no such clip");
        const auto matrices = WorldMatrices(tree, clip == clips.end() ? nullptr : &*clip, portrait.value("time", 0.0f));

        Look look;
        if (portrait.contains("from")) look.from = ToVec3(portrait["from"]);
        if (portrait.contains("lookAt")) look.lookAt = ToVec3(portrait["lookAt"]);
        look.fieldOfView = portrait.value("fieldOfView", look.fieldOfView);
        if (portrait.contains("sunDirection")) look.sunDirection = ToVec3(portrait["sunDirection"]);
        look.ambientColor = ReadColor(portrait, "ambientColor", look.ambientColor, context);
        const auto [width, height] = portrait.at("size").get<std::pair<int, int>>();
        // Checked before the Canvas multiplies the sizes: at most 6144 by 6144 samples, a count
        // that fits an int.
        if (width < 1 || height < 1 || width > 2048 || height > 2048)
            throw std::runtime_error("sizes go from 1 to 2048");
        const Vec4 background = portrait.contains("background") ? context.Color(portrait["background"]) : Vec4(0);

        const Camera camera(look, width, height);
        Canvas canvas(width, height, background);
        // Blended triangles go in tree order, so the later of two that overlap is laid over the
        // earlier.
        for (const bool blended : {false, true}) {
            for (std::size_t node = 0; node < matrices.size(); ++node) {
                // Keeps normals at right angles to a stretched surface: with x scaled by 2, (1, 1,
                // 0) becomes (0.5, 1, 0). Light brings the length back to 1.
                const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrices[node])));
                for (const auto& [material, triangles] : tree.Entries()[node].node->mesh) {
                    if (material.blended != blended) continue;
                    for (const auto& triangle : triangles) {
                        std::array<ScreenVertex, 3> corners;
                        bool seen = true;
                        for (int i = 0; i < 3; ++i) {
                            const Vertex& vertex = triangle[i];
                            const Vec3 world(matrices[node] * Vec4(vertex.position, 1));
                            const auto projected = camera.Project(
                                world, camera.Light(vertex.color, normals * vertex.normal, material.unlit));
                            seen = seen && projected;
                            if (projected) corners[i] = *projected;
                        }
                        // One corner refused by Project drops the whole triangle; nothing is cut
                        // at the near plane.
                        if (seen) canvas.Fill(corners, blended);
                    }
                }
            }
        }
        return canvas.Finish();
    });
}

}  // namespace vantoro
