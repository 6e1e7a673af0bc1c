/*
 * Wraps a JSON value and the resolver of one template instance, and turns them into typed values.
 * Member lookups pass the same resolver on, so a nested field can still become an object or a
 * template. Absent members can be chained and end in a fallback, null or an empty list.
 */
#include "engine/scene/fields.h"

#include "engine/core/text.h"

namespace vantoro {

Fields Fields::operator[](std::string_view name) const {
    // Static because the result keeps a pointer to it.
    static const nlohmann::json ABSENT;
    const auto member = _value->find(name);
    return {member == _value->end() ? ABSENT : *member, *_references};
}

std::vector<Fields> Fields::List() const {
    std::vector<Fields> list;
    for (const auto& element : *_value) list.emplace_back(element, *_references);
    return list;
}

Vec2 Fields::Or(Vec2 fallback) const {
    const auto [x, y] = Or(std::array{fallback.x, fallback.y});
    return {x, y};
}

Vec3 Fields::Or(Vec3 fallback) const {
    const auto [x, y, z] = Or(std::array{fallback.x, fallback.y, fallback.z});
    return {x, y, z};
}

Color Fields::Or(Color fallback) const {
    if (_value->is_null()) return fallback;
    if (const auto color = text::ToColor(Or(""))) return *color;
    throw std::invalid_argument("not a colour: " + Or(""));
}

SceneObject* Fields::Object() const {
    // An absent reference reads as -1 and gives null; node 0 is a real index.
    const int node = (*this)["node"].Or(-1);
    return node < 0 ? nullptr : _references->Object(node);
}

TemplatePtr Fields::AsTemplate() const {
    const int node = (*this)["node"].Or(-1);
    return node < 0 ? nullptr : _references->TemplateOf(node);
}

}  // namespace vantoro
