#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantoro::sandbox {

/// The payload of a compact JSON web token signed with HMAC-SHA-256 and `key`; empty when the token is not such a
/// token or its signature does not match.
std::optional<std::string> VerifiedPayload(std::string_view token, std::string_view key);

}  // namespace vantoro::sandbox
