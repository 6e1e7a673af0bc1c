#pragma once

#include "engine/core/engine.h"

/// The places in the user's data folder that the hot update writes and the framework reads.
namespace vantoro::paths {

inline std::filesystem::path BundleFolder() {
    return Engine::Options().dataFolder / "ABDownLoad/";
}
inline std::filesystem::path ErrorCodeFile() {
    return Engine::Options().dataFolder / "ErrorCodeConfig.json";
}

}  // namespace vantoro::paths
