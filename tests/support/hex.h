#pragma once

#include <sstream>
#include <string>

namespace vantoro {

/// The bytes written as "00 05 c8".
inline std::string Hex(const std::string& text) {
    std::istringstream numbers(text);
    std::string bytes;
    for (int byte = 0; numbers >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

}  // namespace vantoro
