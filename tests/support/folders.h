#pragma once

#include <filesystem>

namespace vantoro {

/// The tree that the tests were built from, and the build folder that holds the programs and the packed content.
/// Only one file knows where they lie, so that what every other test compiles to is the same in any clone.
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

}  // namespace vantoro
