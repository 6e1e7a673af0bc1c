/*
 * Makes a folder with a unique name in the system's temporary directory and deletes it with all
 * its contents at the end of the object's life.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vantoro {

/// An empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "vantoro-XXXXXX";
        // mkdtemp writes the real name over the X's, so `pattern` then holds the path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        _path = pattern;
    }
    // A copy would delete the folder while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace vantoro
