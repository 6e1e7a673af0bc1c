/*
 * Opens a folder, locks it for one owner, and replaces or deletes files in it. The constructor
 * keeps one descriptor open until the destructor, and that descriptor carries both the lock and
 * the short paths. A write goes to a draft beside its target and is renamed over it only once it
 * is whole, while a removal reports no failure.
 */
#include "sandbox/state_folder.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace vantoro::sandbox {

StateFolder::StateFolder(std::filesystem::path path, Access access) : _path(std::move(path)) {
    if (access == Access::Own) std::filesystem::create_directories(_path);
    _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + _path.string());
    // LOCK_NB makes a second owner fail at once instead of waiting. The lock ends when the
    // descriptor closes.
    if (access == Access::Own && flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run for a constructor that throws.
        close(_descriptor);
        throw std::runtime_error("another sandbox is running in " + _path.string());
    }
}

StateFolder::~StateFolder() {
    close(_descriptor);
}

std::string StateFolder::ShortPath(std::string_view name) const {
    return fmt::format("/proc/self/fd/{}/{}", _descriptor, name);
}

void StateFolder::Write(std::string_view name, std::string_view content) const {
    const std::filesystem::path target = _path / name;
    std::string draft = target.string() + ".XXXXXX";
    const int file = mkostemp(draft.data(), O_CLOEXEC);  // made with mode 0600
    if (file < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + target.string());
    const bool isWhole = write(file, content.data(), content.size()) == std::ssize(content);
    // `close` stands first, so the descriptor is released even after a short write.
    if (close(file) != 0 || !isWhole) {
        unlink(draft.c_str());
        throw std::runtime_error("cannot write " + target.string());
    }
    std::filesystem::rename(draft, target);
}

void StateFolder::Remove(std::string_view name) const noexcept {
    std::error_code ignored;
    std::filesystem::remove(_path / name, ignored);
}

}  // namespace vantoro::sandbox
