#pragma once

#include <filesystem>
#include <string>

namespace vantoro {

/// The .glb for a `*.model.json` source (see docs/models.md); the same bytes on every run. Throws a
/// `std::runtime_error` that names the source and the way to the mistake in it.
std::string BuildModel(const std::filesystem::path& source);

}  // namespace vantoro
