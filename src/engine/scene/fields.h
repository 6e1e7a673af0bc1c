#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/scene/template.h"

namespace vantoro {

/// The values that a template gives a component, or one of them. Valid during `Configure` only.
/// In glTF a reference is written {"node": index}; in QML it is an item or a `Component`.
///
///     _speed = fields["speed"].Or(1.0f);
///     _door = fields["door"].Object();
///     for (const auto& seat : fields["seats"].List()) _seats.push_back(seat["point"].Object());
class Fields {
public:
    /// How the numbers in references are resolved for one instance.
    class References {
    public:
        virtual SceneObject* Object(int node) const = 0;
        virtual TemplatePtr TemplateOf(int node) const = 0;

    protected:
        ~References() = default;
    };

    Fields(const nlohmann::json& value, const References& references) : _value(&value), _references(&references) {}

    /// A member; an absent one is an empty value.
    Fields operator[](std::string_view name) const;
    std::vector<Fields> List() const;

    /// The value, or `fallback` when it is absent. A value of another type throws. Vectors are arrays.
    template <class T>
    T Or(T fallback) const {
        return _value->is_null() ? fallback : _value->get<T>();
    }
    std::string Or(const char* fallback) const { return Or(std::string(fallback)); }
    Vec2 Or(Vec2 fallback) const;
    Vec3 Or(Vec3 fallback) const;
    /// From an HTML colour text.
    Color Or(Color fallback) const;

    /// The referenced object of this instance, or null.
    SceneObject* Object() const;
    template <class T>
    T* Get() const {
        const auto* object = Object();
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// The referenced part as a template of its own, or null.
    TemplatePtr AsTemplate() const;

private:
    const nlohmann::json* _value;
    const References* _references;
};

}  // namespace vantoro
