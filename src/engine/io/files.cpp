/*
 * Reads, replaces and removes whole files through POSIX calls whose failures become exceptions. A
 * replacement is written to a temporary file in the target's own folder, flushed, and renamed over
 * the target, all under a lock on that folder. Reading turns each system error into an empty
 * result, while the changing calls rethrow it with the path added. The change hook runs before
 * anything on disk is touched.
 */
#include "engine/io/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vantoro::files {
namespace {

namespace fs = std::filesystem;

std::function<void(const fs::path&)> changeHook;

/// Passes on the result of a system call, unless it failed.
template <class T>
T Checked(T result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

struct Descriptor {
    // When opening fails, the constructor throws and the destructor does not run, so -1 is never
    // closed.
    Descriptor(const fs::path& path, int flags, mode_t mode = 0)
        : id(Checked(open(path.c_str(), flags | O_CLOEXEC, mode))) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(id); }

    const int id;
};

void WriteNew(const fs::path& path, std::string_view bytes, Access access) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL, access == Access::OwnerOnly ? 0600 : 0666);
    while (!bytes.empty()) bytes.remove_prefix(Checked(write(file.id, bytes.data(), bytes.size())));
    // Must come before the rename: otherwise a power cut could leave the new name on a file whose
    // bytes never reached the disk.
    Checked(fsync(file.id));
}

void WriteBesideAndRename(const fs::path& path, std::string_view bytes, Access access) {
    fs::create_directories(path.parent_path());
    // Holds the lock until it is closed at the end of the scope, after the rename and the last
    // flush.
    const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    // Writers take turns, so that they can share one temporary name and kills leave no pile of files behind.
    flock(folder.id, LOCK_EX);
    const auto partial = path.parent_path() / ".partial";
    // A file left by a killed writer would make O_EXCL fail, and reusing it would keep its old
    // permissions.
    unlink(partial.c_str());
    try {
        WriteNew(partial, bytes, access);
        fs::rename(partial, path);
    } catch (...) {
        unlink(partial.c_str());
        throw;
    }
    fsync(folder.id);
}

}  // namespace

std::optional<Bytes> Read(const fs::path& path) {
    try {
        if (!fs::is_regular_file(path)) return std::nullopt;
        const Descriptor file(path, O_RDONLY);
        Bytes bytes;
        char chunk[65536];
        while (const auto count = Checked(read(file.id, chunk, sizeof chunk))) bytes.append(chunk, count);
        return bytes;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void Replace(const fs::path& path, std::string_view bytes, Access access) {
    if (changeHook) changeHook(path);
    try {
        // Made absolute because a bare name such as "a.json" has an empty parent path, which can
        // be neither created nor opened.
        WriteBesideAndRename(fs::absolute(path), bytes, access);
    } catch (const std::system_error& failure) {
        throw std::system_error(failure.code(), "cannot write " + path.string());
    }
}

void Remove(const fs::path& path) {
    if (changeHook) changeHook(path);
    std::error_code failure;
    fs::remove_all(path, failure);
    if (failure) throw std::system_error(failure, "cannot remove " + path.string());
}

bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the \0 in the set; a plain C string would end before it. So "a/b" and
    // ".." are refused, while "..a" passes.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

ChangeHook::ChangeHook(std::function<void(const fs::path&)> beforeChange) {
    changeHook = std::move(beforeChange);
}

ChangeHook::~ChangeHook() {
    changeHook = nullptr;
}

}  // namespace vantoro::files
