#pragma once

#include <any>
#include <map>
#include <string>

namespace vantoro {

/// A value of any type. A literal becomes a `std::string`, which is what its reader asks for.
struct PanelValue {
    PanelValue(const char* text) : value(std::string(text)) {}
    template <class T>
        requires(!std::is_same_v<T, PanelValue>)
    PanelValue(T held) : value(std::move(held)) {}

    std::any value;
};

/// A panel's arguments. Its header names the keys and their types.
using PanelData = std::map<std::string, PanelValue, std::less<>>;

}  // namespace vantoro
