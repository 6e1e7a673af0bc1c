#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/io/asset.h"

/// Whole files on disk. Any thread; needs no engine. What throws, throws a `std::system_error` that names the file.
///
///     if (files::IsPlainName(name)) files::Replace(downloads / name, reply.body);
namespace vantoro::files {

enum class Access { Usual, OwnerOnly };

/// Nothing when there is no readable file at the path.
std::optional<Bytes> Read(const std::filesystem::path& path);

/// Writes the file and makes its folders. However the process ends, the path holds all of the old content or all of
/// the new; a kill can leave one ".partial" file in the folder, which the next write there clears. Throws.
void Replace(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Usual);

/// Removes a file, or a folder with all it holds. One that is missing is no error. Throws.
void Remove(const std::filesystem::path& path);

/// Whether a name from outside can be joined to a folder without leading anywhere but to a file in it.
bool IsPlainName(std::string_view name);

/// For tests: while it exists, it hears of each `Replace` and `Remove` beforehand, and can interrupt it by throwing or
/// by ending the process. One at a time.
class ChangeHook {
public:
    explicit ChangeHook(std::function<void(const std::filesystem::path&)> beforeChange);
    ChangeHook(const ChangeHook&) = delete;
    ~ChangeHook();
};

}  // namespace vantoro::files
