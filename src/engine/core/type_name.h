#pragma once

#include <string_view>

namespace vantoro {

/// A class's name without its namespaces. A forward declaration is enough: `TypeName<class ToastPanel>()`.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

}  // namespace vantoro
