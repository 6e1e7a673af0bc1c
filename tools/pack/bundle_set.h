#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ops/hotupdate/version_records.h"
#include "pack/bundles.h"

namespace vantoro::pack {

/// A decimal number that follows from the bytes. The client only asks whether two versions are equal, so this makes
/// every change reach it without anyone counting.
std::string VersionOf(const std::string& bytes);

/// The version list of these bundles for this build of the app, numbered by what it lists.
ServerInfo ListBundles(const std::vector<PackedBundle>& bundles);

/// Writes a bundle, and beside it a manifest that tells a reader what it holds.
void WriteBundle(const PackedBundle& bundle, const std::filesystem::path& folder);

}  // namespace vantoro::pack
