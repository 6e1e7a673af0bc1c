#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "framework/core/singleton.h"

namespace vantoro {

/// Digests of files, as 32 hexadecimal digits in lower case. Any thread.
class MD5Tool : public Singleton<MD5Tool> {
public:
    /// Nothing, with an error logged, when the file cannot be read.
    std::optional<std::string> BuildFileMd5(const std::filesystem::path& path) const;

    /// Stores the digest in a side file, "<path>_md5.dat". The second argument is not used.
    void SaveMd5(const std::filesystem::path& path, const std::string& other = {}) const;
    /// What that side file holds; empty without one.
    std::string GetMd5(const std::filesystem::path& path) const;
};

}  // namespace vantoro
