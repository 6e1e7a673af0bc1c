#pragma once

#include <chrono>
#include <string>

#include "sandbox/https_server.h"

namespace vantoro::sandbox {

struct StorageAccount {
    std::string region;
    std::string keyId;
    std::string secretKey;
};

/// Whether a request without a query carries the account's S3 signature (version 4) of its method, path, body and
/// chosen headers, made within ten minutes of `now`.
bool IsSignedBy(const StorageAccount& account, const WebRequest& request, std::chrono::system_clock::time_point now);

}  // namespace vantoro::sandbox
