#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vantoro {

/// A text with the place it was found, such as a file's path or "the console".
using Written = std::pair<std::string, std::string>;

/// Every file under `folder` but `except`, each as one text.
std::vector<Written> WrittenFiles(const std::filesystem::path& folder, const std::filesystem::path& except = {});

/// Fails the test for each secret found in any of the texts: the signed-in user's token and passport, the identity
/// number and SMS code given, and the keys, passwords and tokens of the settings. The code counts only where it stands
/// alone, since a short one could be part of any number.
void ExpectNoSecretIn(const std::vector<Written>& written, const std::string& identity, const std::string& smsCode);

}  // namespace vantoro
