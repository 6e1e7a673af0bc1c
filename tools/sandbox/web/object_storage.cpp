/*
 * Plays an object store with a single account. ServeObjectStorage creates the account, publishes
 * its region, keys and URL through the settings, and binds each path prefix to a folder. Reads and
 * writes both pass StaysInside before a request's path reaches the disk. Uploads are written below
 * the same folder that GET /Logs/ reads, so an uploaded file can be fetched again under its own
 * path.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include "sandbox/log.h"
#include "sandbox/web/parties.h"
#include "sandbox/web/signature.h"

namespace vantoro::sandbox {
namespace {

namespace fs = std::filesystem;

constexpr char UPLOADS[] = "uploads";
/// What the packer writes in place of the storage's address, which it cannot know.
constexpr std::string_view URL_PLACEHOLDER = "{storage_url}";

/// Whether a request's path names a file below the folder that it is appended to.
bool StaysInside(const std::string& path) {
    // File functions of the system stop at a NUL, so the name opened would differ from the name
    // checked. A trailing slash names a folder.
    if (path.find('\0') != path.npos || path.ends_with('/')) return false;
    // Whole path parts are compared: "/Logs/a..b" passes, "/Logs/../b" does not.
    return std::ranges::none_of(fs::path(path), [](const fs::path& part) { return part == ".."; });
}

WebReply ServeFile(const fs::path& root, const WebRequest& request) {
    // Joined as text because the request's path starts with a slash, and `root / "/conf/a"` would
    // drop the root.
    const fs::path file = root.string() + request.path;
    std::error_code missing;
    // With an empty root, the request's path would count from the root of the disk.
    if (root.empty() || !StaysInside(request.path) || !is_regular_file(file, missing)) return {404};
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return {.body = content.str(), .contentType = "application/octet-stream"};
}

WebReply WithOwnAddress(WebReply reply, const std::string& url) {
    auto& text = reply.body;
    // Each search starts again at the front, so this ends only if `url` does not contain the
    // placeholder.
    for (std::size_t place; (place = text.find(URL_PLACEHOLDER)) != text.npos;) {
        text.replace(place, URL_PLACEHOLDER.size(), url);
    }
    return reply;
}

WebReply TakeUpload(const StateFolder& folder, const StorageAccount& account, const WebRequest& request) {
    if (!IsSignedBy(account, request, std::chrono::system_clock::now())) return {403};
    if (!StaysInside(request.path)) return {400};
    const auto name = UPLOADS + request.path;
    create_directories((folder / name).parent_path());
    folder.Write(name, request.body);
    Log("log uploaded to {}", (folder / name).string());
    return {};
}

}  // namespace

void ServeObjectStorage(HttpsServer& server, ClientSettings& settings, const fs::path& tree,
                        const StateFolder& folder) {
    const StorageAccount account{.region = "loopback",
                                 .keyId = settings.SetSecret("storage_key_id", std::string(36, 'x')),
                                 .secretKey = settings.SetSecret("storage_secret_key", std::string(32, 'x'))};
    settings.Set("storage_region", account.region);
    settings.Set("storage_url", server.Url());

    // The account is copied into the handler but the folder is only referenced, so the folder must
    // outlive the server's handlers.
    server.Handle("PUT", "/Logs/", std::bind_front(TakeUpload, std::cref(folder), account));
    server.Handle("GET", "/Logs/", std::bind_front(ServeFile, folder / UPLOADS));
    server.Handle("GET", "/conf/", [tree, url = server.Url()](const WebRequest& request) {
        return WithOwnAddress(ServeFile(tree, request), url);
    });
    for (const auto* path : {"/AssetBundle/", "/ErrorCode/"})
        server.Handle("GET", path, std::bind_front(ServeFile, tree));
}

}  // namespace vantoro::sandbox
