/*
 * Computes plain and keyed digests with OpenSSL and writes them as raw bytes, Base64 or
 * hexadecimal text. Each function works in local buffers, whose sizes must leave room for the zero
 * byte that `EVP_EncodeBlock` writes after its text and does not count in its result.
 */
#include "framework/core/digests.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>
#include <openssl/sha.h>

namespace vantoro::digests {
namespace {

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string HmacSha1(std::string_view text, std::string_view key) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), BytesOf(text), text.size(), digest.data(), nullptr);
    // The 20 bytes become 28 characters and the zero byte, which fit in these 40.
    std::array<unsigned char, 2 * SHA_DIGEST_LENGTH> base64{};
    const int length = EVP_EncodeBlock(base64.data(), digest.data(), digest.size());
    std::string encoded;
    for (const char c : std::string(base64.begin(), base64.begin() + length)) {
        // Replaces the characters that mean something in an address by their codes: '+' by %2B,
        // '/' by %2F and '=' by %3D. Base64 of 20 bytes ends in one '=', so the result ends in
        // %3D.
        encoded += c == '+' || c == '/' || c == '=' ? fmt::format("%{:02X}", int{c}) : std::string{c};
    }
    return encoded;
}

std::string HmacSha256(std::string_view text, std::string_view key) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), BytesOf(text), text.size(), digest.data(), nullptr);
    // Zero bytes may occur in it, so the string's size counts, not a terminator.
    return {digest.begin(), digest.end()};
}

std::string Base64Url(std::string_view bytes) {
    // Four characters for every three bytes begun, plus the zero byte. For 32 bytes that is 4 * 11
    // + 1 = 45, of which 44 are text and 43 remain without the padding.
    std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), BytesOf(bytes),
                                       static_cast<int>(bytes.size()));
    encoded.resize(length);
    while (encoded.ends_with('=')) encoded.pop_back();
    for (char& c : encoded) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return encoded;
}

std::string Sha1(std::string_view text) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(BytesOf(text), text.size(), digest.data());
    // The format applies to each byte and the dash goes between them: 59 characters for 20 bytes.
    return fmt::format("{:02X}", fmt::join(digest, "-"));
}

std::string Md5(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace vantoro::digests
