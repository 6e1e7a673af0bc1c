#include "ops/hotupdate/fetching.h"

#include "framework/core/log/vanto_log.h"
#include "framework/core/settings.h"
#include "framework/resources/tables.h"
#include "ops/hotupdate/hot_patch_paths.h"
#include "ops/hotupdate/storage_layout.h"

namespace vantoro::fetching {
namespace {

constexpr float ERROR_CODES_TIMEOUT_SECONDS = 30;

void StoreErrorCodes(const Bytes& json) {
    if (!ParseRecord<table::ErrorCodeWares>(json)) throw std::runtime_error("not an error-code table");
    files::Replace(HotPatchPaths::LocalErrorCodePath(), json);
}

}  // namespace

Task<bool> Catalogue(HeldRecord<AllVersion>* into) {
    const auto ServerNewVersionUrl = Settings::Instance().storageUrl + storage_layout::CATALOGUE;
    VantoLog::Debug("下载服务器版本文件：" + ServerNewVersionUrl);
    const auto reply = co_await http::Get(ServerNewVersionUrl, {.timeoutSeconds = TIMEOUT_SECONDS});
    co_return Keep(reply, [&](const Bytes& xml) { into->Replace(xml); }, "Download Server New Version Info Error!");
}

Task<bool> VersionList(Version entry, HeldRecord<ServerInfo>* into) {
    const auto url = entry.ABBundle.url + storage_layout::VersionList(entry);
    VantoLog::Debug("下载版本文件详细信息文件：" + url);
    const auto reply = co_await http::Get(url, {.timeoutSeconds = TIMEOUT_SECONDS});
    co_return Keep(reply, [&](const Bytes& xml) { into->Replace(xml); }, "Download Server Version Error!");
}

Task<bool> ErrorCodes(Version entry) {
    const auto url = entry.ErrorCode.url + storage_layout::ErrorCodes(entry);
    const auto reply = co_await http::Get(url, {.timeoutSeconds = ERROR_CODES_TIMEOUT_SECONDS});
    co_return Keep(reply, StoreErrorCodes, "Download Error Code Info Error!");
}

bool Keep(const http::Reply& reply, const std::function<void(const Bytes&)>& store, const char* complaint) {
    try {
        if (!reply.Ok()) throw std::runtime_error(reply.error);
        store(reply.body);
        return true;
    } catch (const std::exception& failure) {
        VantoLog::error(std::string(complaint) + failure.what());
        return false;
    }
}

}  // namespace vantoro::fetching
