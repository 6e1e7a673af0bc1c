/*
 * Reads files below the packaged folder, after checking each part of the path. The request form
 * runs the blocking read in a posted task.
 */
#include "engine/io/packaged.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/io/files.h"

namespace vantoro::packaged {

File ReadBlocking(const std::string& path) {
    // "/a/b.xml" becomes "a/b.xml", while "a/../b.xml" is refused for its "..". An empty path
    // passes the check but names the folder itself, which reads as missing.
    const auto below = std::filesystem::path(path).relative_path();
    if (!std::ranges::all_of(below, [](const auto& part) { return files::IsPlainName(part.native()); })) {
        return {.error = path + ": not a file of the packaged folder"};
    }
    const auto file = Engine::Options().packagedFolder / below;
    auto bytes = files::Read(file);
    if (!bytes) return {.error = file.string() + ": missing or unreadable"};
    return {.bytes = std::move(*bytes)};
}

Request<File> Read(std::string path) {
    Request<File> request;
    Engine::Post({Owner::Forever(), [request, path = std::move(path)] { request.Finish(ReadBlocking(path)); }});
    return request;
}

}  // namespace vantoro::packaged
