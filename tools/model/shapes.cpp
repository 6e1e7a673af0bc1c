/*
 * Builds the triangles of a node's "shapes", sorted by material, and removes those buried in
 * opaque convex solids. AddShapes starts with an empty style; AddGroup and AddShape then call one
 * another down through nested groups and used files, handing style and context inwards. On the way
 * back, each shape's mesh and solids are posed by Merge into the space of the group around it, so
 * matrices build up from the innermost shape outwards. WithoutHidden compares triangles with
 * solids directly, so both must be in the same space, and it should run once the shapes that may
 * cover each other are merged.
 */
#include "model/shapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace vantoro::model {
namespace {

const std::vector<std::string_view> FORMS{"box",   "prism", "sphere", "cylinder", "cone", "capsule",
                                          "torus", "disc",  "blob",   "shapes",   "use"};
/// A group hands these down to its shapes.
const std::vector<std::string_view> STYLE_KEYS{"color", "opacity", "unlit", "faceted", "segments"};
const std::vector<std::string_view> OTHER_KEYS{"fine",  "round",  "top",   "at",      "turn",
                                               "scale", "mirror", "orbit", "palette", "recolor"};

// A group ("shapes") and a used file ("use") count as forms too, so neither can be combined with,
// say, a "box". The keys "copies", "row" and "ring" are missing from the lists because Entries has
// already taken them out.
void CheckKeys(const Json& shape) {
    auto keys = FORMS;
    for (const auto* more : {&STYLE_KEYS, &OTHER_KEYS}) keys.insert(keys.end(), more->begin(), more->end());
    AllowKeys(shape, keys);
    if (std::ranges::count_if(FORMS, [&](auto form) { return shape.contains(form); }) != 1) {
        throw std::runtime_error("a shape needs exactly one form");
    }
}

/// Whether the form is closed and convex, so that whatever lies behind all of its facets is hidden by it.
bool IsConvexSolid(const Json& shape) {
    // This names the exceptions, so a new form counts as convex until it is added here. A hollow
    // or open form left out would make WithoutHidden drop triangles that can be seen.
    return std::ranges::none_of(std::initializer_list<const char*>{"torus", "disc", "blob"},
                                [&](const char* form) { return shape.contains(form); });
}

// "round" matters to a box and a cylinder only, and "top" only to a cylinder without "round":
// {"cylinder": [1, 2], "top": 0.5} narrows from radius 1 to 0.5 over a height of 2.
Triangles MakeSolid(const Json& shape, int segments) {
    if (segments < 3 || segments > 256) throw std::runtime_error("segments go from 3 to 256");
    const float round = shape.value("round", 0.0f);
    const auto pair = [&](const char* form) { return shape[form].get<std::pair<float, float>>(); };
    if (shape.contains("box")) return Box(ToVec3(shape["box"]), round, segments);
    if (shape.contains("prism")) return Prism(ToVec3(shape["prism"]));
    if (shape.contains("sphere")) return Ellipsoid(ToVec3(shape["sphere"]), segments);
    if (shape.contains("disc")) return Disc(shape["disc"], segments);
    if (shape.contains("blob")) return Blob(shape["blob"], segments);
    if (shape.contains("torus")) return Torus(pair("torus").first, pair("torus").second, segments);
    if (shape.contains("cone")) return Frustum(pair("cone").first, 0, pair("cone").second, segments);

    const auto [radius, height] = pair(shape.contains("capsule") ? "capsule" : "cylinder");
    if (shape.contains("capsule")) return Drum(radius, height, radius, segments);
    if (round > 0) return Drum(radius, height, round, segments);
    return Frustum(radius, shape.value("top", radius), height, segments);
}

// An array as "color" runs from its first colour at the bottom to its second at the top. The form
// must still be unposed and centred on the origin: in a box 2 high, reach is 1, and a vertex at y
// = 0.5 gets (0.5 + 1) / 2 = 0.75 of the way to the top colour.
void Paint(Triangles& triangles, const Json& style, const Context& context) {
    const Json color = style.value("color", Json("#FFFFFF"));
    const Vec4 bottom = context.Color(color.is_array() ? color.at(0) : color);
    const Vec4 top = context.Color(color.is_array() ? color.at(1) : color);
    const Vec4 opacity(1, 1, 1, style.value("opacity", 1.0f));

    // Starting above zero avoids a division by zero for a flat disc, whose vertices at y = 0 then
    // get the colour halfway.
    float reach = std::numeric_limits<float>::min();
    for (const auto& triangle : triangles) {
        for (const auto& vertex : triangle) reach = std::max(reach, std::abs(vertex.position.y));
    }
    for (auto& triangle : triangles) {
        for (auto& vertex : triangle) {
            // Multiplying keeps the alpha that Blob has put in its vertices.
            vertex.color *= (bottom + (top - bottom) * (vertex.position.y / reach + 1) / 2.0f) * opacity;
        }
    }
}

Mesh MakeShape(const Json& shape, const Json& style, const Context& context, Solids& solids) {
    // Four sides keep a rounded box a box, however coarse the detail.
    const int segments = std::max(4, static_cast<int>(std::lround(style.value("segments", 12) * context.detail)));
    auto triangles = MakeSolid(shape, segments);
    // Stitch drops triangles without area, so a form of no size arrives here empty.
    if (triangles.empty()) throw std::runtime_error("a size or scale is zero");
    if (style.value("faceted", false)) Facet(triangles);
    Paint(triangles, style, context);
    // One vertex below full alpha makes the whole shape blended, be it from "opacity", the colour
    // or a blob's rim.
    const bool blended = std::ranges::any_of(triangles, [](const Triangle& triangle) {
        return std::ranges::any_of(triangle, [](const Vertex& vertex) { return vertex.color.a < 1; });
    });
    // A blended solid lets what is inside it show through, so it must not hide anything.
    if (IsConvexSolid(shape) && !blended) solids.push_back(triangles);
    return {{{blended, style.value("unlit", shape.contains("blob"))}, triangles}};
}

// `added` is a copy because it is transformed in place, while AddShape may merge the same mesh a
// second time for its mirror image.
void Merge(Mesh added, const Solids& addedSolids, const glm::mat4& matrix, Mesh& mesh, Solids& solids) {
    for (auto& [material, triangles] : added) {
        Transform(triangles, matrix);
        mesh[material].insert(mesh[material].end(), triangles.begin(), triangles.end());
    }
    for (Triangles solid : addedSolids) {
        Transform(solid, matrix);
        solids.push_back(std::move(solid));
    }
}

void AddGroup(const Json& group, const Json& style, const Context& context, Mesh& mesh, Solids& solids);

// `style` is a copy, so what this shape changes reaches its own children but not its siblings.
// Whether a "fine" shape is left out depends on the detail handed down to it.
void AddShape(const Json& shape, Json style, const Context& outer, Mesh& mesh, Solids& solids) {
    CheckKeys(shape);
    if (shape.value("fine", false) && outer.detail < 1) return;
    const Context context = outer.With(shape);
    for (const auto key : STYLE_KEYS) {
        if (shape.contains(key)) style[key] = shape[key];
    }

    Mesh made;
    Solids madeSolids;
    if (shape.contains("use")) {
        const auto file = context.folder / shape["use"].get<std::string>();
        Within(file.string(), [&] {
            const Json part = ReadJson(file);
            AllowKeys(part, {"name", "palette", "shapes"});
            // The shape's own palette is resolved first, against the folder of the file that it
            // stands in; Entering then switches folders, so that the part's paths start from the
            // part's file.
            AddGroup(part, style, context.Entering(file).With(part), made, madeSolids);
        });
    } else if (shape.contains("shapes")) {
        AddGroup(shape, style, context, made, madeSolids);
    } else {
        made = MakeShape(shape, style, context, madeSolids);
    }

    Pose pose;
    pose.Read(shape);
    Merge(made, madeSolids, pose.Matrix(), mesh, solids);
    if (shape.value("mirror", false)) {
        // The reflection comes after the pose, so it mirrors across the plane x = 0 of the
        // surrounding group: a shape at x = 2 gets a twin at x = -2.
        Merge(made, madeSolids, Pose{.scale = {-1, 1, 1}}.Matrix() * pose.Matrix(), mesh, solids);
    }
}

void AddGroup(const Json& group, const Json& style, const Context& context, Mesh& mesh, Solids& solids) {
    for (const auto& shape : Entries(group, "shapes")) {
        // The shape's first key, such as "sphere", marks the place in error messages.
        const std::string place = shape.empty() ? "{}" : shape.items().begin().key();
        Within(place, [&] { AddShape(shape, style, context, mesh, solids); });
    }
}

/// Whether the point lies behind every facet of the convex solid, by more than rounding.
bool IsInside(Vec3 point, const Triangles& solid) {
    return std::ranges::all_of(solid, [&](const Triangle& facet) {
        Vec3 normal = glm::cross(facet[1].position - facet[0].position, facet[2].position - facet[0].position);
        if (glm::dot(normal, normal) < 1e-14f) return true;  // a facet squeezed to nothing at a pole
        // Mirroring reverses the order of the corners, so the vertex normal decides which side is
        // out.
        if (glm::dot(normal, facet[0].normal) < 0) normal = -normal;
        // The margin keeps a solid from hiding its own surface, as the mesh holds the triangles of
        // the solids too.
        return glm::dot(glm::normalize(normal), point - facet[0].position) < -1e-5f;
    });
}

bool IsInside(const Triangle& triangle, const Triangles& solid) {
    // A triangle whose corners are in a convex solid is in it.
    return std::ranges::all_of(triangle, [&](const Vertex& vertex) { return IsInside(vertex.position, solid); });
}

}  // namespace

void AddShapes(const Json& node, const Context& context, Mesh& mesh, Solids& solids) {
    AddGroup(node, Json::object(), context, mesh, solids);
}

// Each triangle is held against one solid at a time, so one that is covered only by two solids
// together stays.
Mesh WithoutHidden(const Mesh& mesh, const Solids& solids) {
    Mesh visible;
    for (const auto& [material, triangles] : mesh) {
        Triangles& kept = visible[material];
        for (const Triangle& triangle : triangles) {
            const auto hides = [&](const Triangles& solid) { return IsInside(triangle, solid); };
            if (!std::ranges::any_of(solids, hides)) kept.push_back(triangle);
        }
        // A material without triangles is not left behind as an empty entry.
        if (kept.empty()) visible.erase(material);
    }
    return visible;
}

}  // namespace vantoro::model
