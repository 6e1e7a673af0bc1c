#include "ops/diagnostics/log_upload.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/io/files.h"
#include "engine/io/http.h"
#include "framework/core/app_const.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/settings.h"
#include "framework/core/vantoro.h"

namespace vantoro {
namespace {

/// Short, since the screen stands still meanwhile and most uploads follow a failure of the network.
constexpr float TIMEOUT_SECONDS = 5;

/// The uid comes from a server, and must stay inside its segment of the address.
std::string EncodeSegment(std::string_view segment) {
    std::string encoded;
    for (const unsigned char c : segment) {
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string ObjectKey(std::string fileName, LogFileType type) {
    constexpr const char* TYPE_NAMES[] = {"Error", "RespError", "Bugly", "NetError"};
    if (const auto user = Vantoro::Init().GetSignedInUser(); user && !user->uid.empty()) {
        fileName = user->uid + "_" + fileName;
    }
    return fmt::format("Logs/{}{}/{}/{}/{}", AppConst::VERSION_NAME, AppConst::BUILD_CODE,
                       ToString(AppConst::CurrentBuildType), TYPE_NAMES[static_cast<int>(type)],
                       EncodeSegment(fileName));
}

}  // namespace

std::optional<std::string> UploadLogFile(const std::filesystem::path& file, LogFileType type) {
    auto bytes = files::Read(file);
    if (!bytes) {
        VantoLog::error("ClientError: cannot read " + file.string());
        return std::nullopt;
    }
    const auto& settings = Settings::Instance();
    const auto url = settings.storageUrl + "/" + ObjectKey(file.filename(), type);
    const http::Signing account{settings.storageRegion, settings.storageKeyId, settings.storageSecretKey};
    const auto reply = http::PutBlocking(
        url, std::move(*bytes),
        {.headers = {{"Content-Disposition", "attachment"}}, .timeoutSeconds = TIMEOUT_SECONDS, .signing = account});
    if (reply.Ok()) return url;
    VantoLog::error((reply.status == 0 ? "ClientError: " : "ServiceError: ") + reply.error);
    return std::nullopt;
}

}  // namespace vantoro
