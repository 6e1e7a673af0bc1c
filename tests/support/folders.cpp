/*
 * Returns the two paths that the build defines as macros.
 */
#include "support/folders.h"

namespace vantoro {

std::filesystem::path SourceFolder() {
    return VANTORO_SOURCE_DIR;
}

std::filesystem::path BuildFolder() {
    return VANTORO_BUILD_DIR;
}

}  // namespace vantoro
