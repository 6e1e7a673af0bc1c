/*
 * Reads the JSON source of a model and works out what its parts share: repeated entries, poses,
 * and the settings handed inwards. Entries passes each copy to AddRow, which passes it on to
 * AddRing, so the three ways of repeating multiply. The methods of Context leave the object alone
 * and return a changed copy, so a change made for one part does not leak into its neighbours.
 */
#include "model/source.h"

#include <algorithm>
#include <fstream>

#include <glm/gtc/matrix_transform.hpp>

namespace vantoro::model {
namespace {

// Entering counts depth instead of remembering files, so a loop is noticed once it goes deeper
// than this, and so is an honest chain of that length.
constexpr int DEEPEST_FILE = 16;

Vec4 FromHtml(const std::string& text) {
    // The digits are checked up front because std::stoi would accept a sign or stop early at a
    // wrong character.
    const bool isHex = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!isHex || (text.size() != 7 && text.size() != 9)) throw std::runtime_error("no such colour: " + text);
    Vec4 color(1);
    // Seven characters fill red, green and blue and leave alpha at 1; nine fill alpha as well.
    // "#FF8000" becomes (1, 0.502, 0, 1).
    for (int i = 0; 2 * i + 1 < std::ssize(text); ++i) {
        color[i] = static_cast<float>(std::stoi(text.substr(2 * i + 1, 2), nullptr, 16)) / 255;
    }
    return color;
}

void AddRing(Json entry, std::vector<Json>& entries) {
    const int count = entry.value("ring", 1);
    entry.erase("ring");
    if (count == 1) return entries.push_back(entry);
    const Vec3 orbit = ToVec3(entry.value("orbit", Json(0)));
    for (int i = 0; i < count; ++i) {
        // Copies are spread evenly about the y axis, on top of the entry's own orbit: a ring of 4
        // adds 0, 90, 180 and 270 degrees.
        entry["orbit"] = {orbit.x, orbit.y + 360.0 * i / count, orbit.z};
        entries.push_back(entry);
    }
}

/// "row": [count, step] repeats an entry that many times, moving each copy one step further from its "at".
void AddRow(Json entry, std::vector<Json>& entries) {
    // Each copy in a row gets its own ring, so a row of 3 with a ring of 4 makes 12 entries.
    if (!entry.contains("row")) return AddRing(std::move(entry), entries);
    const Json row = entry["row"];
    entry.erase("row");
    if (!row.is_array() || row.size() != 2 || !row[0].is_number_integer() || row[0].get<int>() < 1) {
        throw std::runtime_error("a row is [count, step]: " + row.dump());
    }
    const Vec3 start = ToVec3(entry.value("at", Json(0))), step = ToVec3(row[1]);
    for (int i = 0; i < row[0].get<int>(); ++i) {
        const Vec3 at = start + static_cast<float>(i) * step;
        entry["at"] = {at.x, at.y, at.z};
        AddRing(entry, entries);
    }
}

}  // namespace

// The messages do not name the file, so callers wrap this in Within. Comments in the source are
// allowed.
Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot be read");
    return Json::parse(in, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

void AllowKeys(const Json& object, const std::vector<std::string_view>& keys) {
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (std::ranges::find(keys, key) == keys.end()) throw std::runtime_error("unknown key \"" + key + '"');
    }
}

Vec3 ToVec3(const Json& value) {
    if (value.is_number()) return Vec3(value.get<float>());
    if (value.size() != 3) throw std::runtime_error("not three numbers: " + value.dump());
    return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
}

Quat ToRotation(Vec3 degrees) {
    // The rightmost turn applies first: roll, then pitch, then yaw.
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

std::vector<Json> Entries(const Json& parent, const char* key) {
    std::vector<Json> entries;
    for (Json entry : parent.value(key, Json::array_t())) {
        // Without "copies", a single empty change yields the entry as it is; an empty list yields
        // none.
        const auto copies = entry.value("copies", Json::array_t{Json::object()});
        entry.erase("copies");
        for (const auto& changes : copies) {
            Json copy = entry;
            // A change replaces whole keys of the entry, "row" and "ring" included. A bare array
            // is short for a new "at".
            copy.update(changes.is_array() ? Json{{"at", changes}} : changes);
            AddRow(copy, entries);
        }
    }
    return entries;
}

void Pose::Read(const Json& source) {
    if (source.contains("at")) position = ToVec3(source["at"]);
    if (source.contains("turn")) rotation = ToRotation(ToVec3(source["turn"]));
    if (source.contains("scale")) scale = ToVec3(source["scale"]);
    // The orbit turns the position about the origin and the rotation with it: from (0, 0, 3), an
    // orbit of 90 degrees about y leads to (3, 0, 0).
    const Quat orbit = ToRotation(ToVec3(source.value("orbit", Json(0))));
    position = orbit * position;
    rotation = orbit * rotation;
}

glm::mat4 Pose::Matrix() const {
    // Points are scaled first, then turned, then moved.
    return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation), scale);
}

Context Context::With(const Json& source) const {
    Context inner = *this;
    inner.detail *= source.value("detail", 1.0f);
    if (inner.detail <= 0) throw std::runtime_error("detail must be above zero");
    const Json palette = source.value("palette", Json::object());
    // A palette is an object, the name of a file, or a list of these in which later ones win.
    // Colours are resolved on the spot, so an entry can refer to a name defined before it.
    for (Json colors : palette.is_array() ? palette : Json::array({palette})) {
        if (colors.is_string()) {
            const auto file = folder / colors.get<std::string>();
            colors = Within(file.string(), [&] { return ReadJson(file); });
        }
        for (const auto& [name, text] : colors.items()) inner.palette[name] = inner.Color(text);
    }
    const Json changes = source.value("recolor", Json::object());
    for (const auto& [name, text] : changes.items()) {
        // emplace keeps an existing entry, so the recolouring of an outer source wins over that of
        // an inner one.
        inner.recolored.emplace(name, inner.Color(text));
    }
    return inner;
}

Context Context::Entering(const std::filesystem::path& file) const {
    Context inner = *this;
    inner.folder = file.parent_path();
    if (++inner.fileDepth > DEEPEST_FILE) throw std::runtime_error("it uses itself");
    return inner;
}

Context Context::ForNode(const std::string& name) const {
    Context inner = *this;
    if (level != 1 && std::ranges::find(keptNodes, name) != keptNodes.end()) {
        // Takes the level's factor out again: detail 0.25 at level 0.5 becomes 0.5. Setting the
        // level to 1 keeps nodes further down from dividing twice.
        inner.detail /= level;
        inner.level = 1;
    }
    return inner;
}

Vec4 Context::Color(const std::string& text) const {
    // Recolouring goes before the palette and also catches HTML texts. An unknown name ends up in
    // FromHtml, which throws.
    if (recolored.contains(text)) return recolored.at(text);
    return palette.contains(text) ? palette.at(text) : FromHtml(text);
}

}  // namespace vantoro::model
