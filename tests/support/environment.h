#pragma once

#include <cstdlib>

namespace vantoro {

/// A number from the environment, for a longer or another run of a test; the fallback when it is not set.
inline unsigned EnvironmentNumber(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : fallback;
}

}  // namespace vantoro
