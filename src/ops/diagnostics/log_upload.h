#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vantoro {

/// Why a log was sent. Its name is a folder on the storage.
enum class LogFileType { Error = 0, RespError = 1, Bugly = 2, NetError = 3 };

/// Puts a log file into the object storage and waits, a few seconds at most. Gives the object's address once the
/// storage has accepted it; a failure is logged. Main thread.
std::optional<std::string> UploadLogFile(const std::filesystem::path& file, LogFileType type);

}  // namespace vantoro
