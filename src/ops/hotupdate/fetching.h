#pragma once

#include <functional>
#include <string>

#include "engine/io/http.h"
#include "ops/hotupdate/held_record.h"
#include "ops/hotupdate/version_records.h"

/// Single attempts to get a file from the object storage. An attempt fails when no whole reply comes, its status is
/// not 2xx, or its body cannot be parsed or written; that is logged, and the old file stays. Main thread.
namespace vantoro::fetching {

inline constexpr float TIMEOUT_SECONDS = 10;

Task<bool> Catalogue(HeldRecord<AllVersion>* into);
Task<bool> VersionList(Version entry, HeldRecord<ServerInfo>* into);
Task<bool> ErrorCodes(Version entry);

/// Hands the body of a good reply to `store`, which throws to refuse it. A failure is logged after `complaint`.
bool Keep(const http::Reply& reply, const std::function<void(const Bytes&)>& store, const char* complaint);

}  // namespace vantoro::fetching
