#pragma once

#include <string>
#include <string_view>

/// Any thread.
namespace vantoro::digests {

/// In Base64, then encoded for an address.
std::string HmacSha1(std::string_view text, std::string_view key);
/// The 32 bytes of the digest.
std::string HmacSha256(std::string_view text, std::string_view key);
/// Base64 with '-' and '_' for '+' and '/', and without padding, as web tokens write it.
std::string Base64Url(std::string_view bytes);
/// As "A9-99-3E-...".
std::string Sha1(std::string_view text);
/// As 32 hexadecimal digits in lower case.
std::string Md5(std::string_view bytes);

}  // namespace vantoro::digests
