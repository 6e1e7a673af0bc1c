/*
 * Checks a compact JSON web token and returns its payload as decoded bytes, without parsing them.
 * VerifiedPayload splits the token at its dots, checks the algorithm in the header, and signs the
 * still encoded text again. The payload is decoded only after the signatures match. Encode and
 * Decode convert between OpenSSL's padded base64 and the unpadded URL-safe alphabet of tokens.
 */
#include "sandbox/web/web_token.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace vantoro::sandbox {
namespace {

const unsigned char* UnsignedData(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Encode(std::string_view bytes) {
    // Four characters for every three bytes begun, plus the NUL that EVP_EncodeBlock writes. A
    // 32-byte digest needs 44 + 1; the resize drops the NUL, and removing one '=' leaves 43.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), UnsignedData(bytes),
                                static_cast<int>(bytes.size())));
    while (text.ends_with('=')) text.pop_back();
    for (char& c : text) c = c == '+' ? '-' : c == '/' ? '_' : c;
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string padded(text);
    for (char& c : padded) {
        if (c == '+' || c == '/' || c == '=') return std::nullopt;
        c = c == '-' ? '+' : c == '_' ? '/' : c;
    }
    // 43 characters need one '=', and 44 need none. A remainder of one would need three, which no
    // input encodes to, as one character holds only six bits.
    const std::size_t padding = (4 - padded.size() % 4) % 4;
    if (padding == 3) return std::nullopt;
    padded.append(padding, '=');
    std::string bytes(padded.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), UnsignedData(padded),
                                       static_cast<int>(padded.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: 44 characters with one '=' give 33, of which
    // 32 are real.
    bytes.resize(length - padding);
    return bytes;
}

std::string Signature(std::string_view signedPart, std::string_view key) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), UnsignedData(signedPart), signedPart.size(), digest,
         &length);
    return Encode({reinterpret_cast<const char*>(digest), length});
}

}  // namespace

std::optional<std::string> VerifiedPayload(std::string_view token, std::string_view key) {
    const auto first = token.find('.');
    const auto last = token.rfind('.');
    if (first == token.npos || first == last) return std::nullopt;
    const auto header = Decode(token.substr(0, first));
    if (!header) return std::nullopt;
    const auto fields = nlohmann::json::parse(*header, nullptr, false);
    // The token names its own algorithm, so anything but the one computed here is refused, "none"
    // included.
    if (!fields.is_object() || !fields.contains("alg") || fields["alg"] != "HS256") return std::nullopt;
    // Covers the encoded header and payload with the dot between them, exactly as received.
    const auto expected = Signature(token.substr(0, last), key);
    const auto given = token.substr(last + 1);
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), given.size()) != 0) {
        return std::nullopt;
    }
    return Decode(token.substr(first + 1, last - first - 1));
}

}  // namespace vantoro::sandbox
