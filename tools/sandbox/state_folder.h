#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantoro::sandbox {

/// The folder in which a sandbox keeps its files. Failures throw.
class StateFolder {
public:
    /// `Own` makes the folder if need be and keeps other sandboxes out of it; `Visit` is for talking to its owner.
    enum class Access { Own, Visit };

    StateFolder(std::filesystem::path path, Access access);
    StateFolder(const StateFolder&) = delete;
    ~StateFolder();

    std::filesystem::path operator/(std::string_view name) const { return _path / name; }
    /// A way to the file that fits into a socket address, however long the folder's path is.
    std::string ShortPath(std::string_view name) const;

    /// Only the owner can read the file, and nobody sees it half written.
    void Write(std::string_view name, std::string_view content) const;
    void Remove(std::string_view name) const noexcept;

private:
    std::filesystem::path _path;
    int _descriptor = -1;
};

}  // namespace vantoro::sandbox
