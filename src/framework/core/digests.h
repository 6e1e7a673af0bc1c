#pragma once

#include <string>
#include <string_view>

/// Any thread.
namespace vantoro::digests {

/// In Base64, then encoded for an address.
std::string HmacSha1(std::string_view text, std::string_view key);
/// As "A9-99-3E-...".
std::string Sha1(std::string_view text);
/// As 32 hexadecimal digits in lower case.
std::string Md5(std::string_view bytes);

}  // namespace vantoro::digests
