/*
 * Checks an S3 signature by building the Authorization header that the account would have sent and
 * comparing it with the one received. Only the list of signed header names is taken from the
 * received header; the date comes from x-amz-date and the rest from the account and the request.
 * CanonicalRequest lays out what was signed, and IsSignedBy derives the key, signs and compares.
 */
#include "sandbox/web/signature.h"

#include <ctime>
#include <span>
#include <sstream>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace vantoro::sandbox {
namespace {

constexpr std::chrono::seconds VALID_FOR{600};

std::span<const unsigned char> BytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string HexSha256(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(BytesOf(text).data(), text.size(), digest);
    return Hex(digest);
}

// Returns raw bytes, not hex, because each result serves as the key of the next round.
std::string Hmac(std::string_view key, std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), BytesOf(text).data(), text.size(), digest, nullptr);
    return {std::begin(digest), std::end(digest)};
}

bool IsRecent(const std::string& date, std::chrono::system_clock::time_point now) {
    std::tm utc{};
    if (!strptime(date.c_str(), "%Y%m%dT%H%M%SZ", &utc)) return false;
    // `timegm` reads the fields as UTC, where `mktime` would apply the local time zone. The window
    // is open on both sides: at 12:00:00, dates from 11:50:00 to 12:10:00 pass.
    return std::abs(std::chrono::system_clock::to_time_t(now) - timegm(&utc)) <= VALID_FOR.count();
}

/// The names that follow "SignedHeaders=", with semicolons between them.
std::string SignedHeaders(const std::string& authorization) {
    constexpr std::string_view LABEL = "SignedHeaders=";
    const auto start = authorization.find(LABEL);
    // Without the label the result is empty, and the comparison in IsSignedBy then fails because
    // the expected header contains the label.
    if (start == authorization.npos) return {};
    const auto rest = authorization.substr(start + LABEL.size());
    return rest.substr(0, rest.find(','));
}

std::string CanonicalRequest(const WebRequest& request, const std::string& signedHeaders) {
    std::string headers;
    std::istringstream names(signedHeaders);
    // Keeps the order of the list: "host;x-amz-date" gives a host line, then a date line.
    for (std::string name; std::getline(names, name, ';');) headers += name + ":" + request.Header(name) + "\n";
    // The empty line after the target is the place of the query string, so a signature over a
    // query cannot match.
    return fmt::format("{}\n{}\n\n{}\n{}\n{}", request.method, request.target, headers, signedHeaders,
                       HexSha256(request.body));
}

}  // namespace

bool IsSignedBy(const StorageAccount& account, const WebRequest& request, std::chrono::system_clock::time_point now) {
    const auto given = request.Header("authorization"), date = request.Header("x-amz-date");
    const auto signedHeaders = SignedHeaders(given);
    // The date "20240102T030405Z" gives the scope "20240102/loopback/s3/aws4_request" for the
    // region "loopback". The same four parts, in this order, derive the key below.
    const std::string scopeParts[] = {date.substr(0, date.find('T')), account.region, "s3", "aws4_request"};
    const auto scope = fmt::to_string(fmt::join(scopeParts, "/"));

    auto key = "AWS4" + account.secretKey;
    for (const auto& part : scopeParts) key = Hmac(key, part);
    const auto signature = Hmac(key, fmt::format("AWS4-HMAC-SHA256\n{}\n{}\n{}", date, scope,
                                                 HexSha256(CanonicalRequest(request, signedHeaders))));
    const auto expected = fmt::format("AWS4-HMAC-SHA256 Credential={}/{}, SignedHeaders={}, Signature={}",
                                      account.keyId, scope, signedHeaders, Hex(BytesOf(signature)));
    // The sizes must agree first, since CRYPTO_memcmp reads that many bytes from both. Its running
    // time does not depend on where they differ.
    return IsRecent(date, now) && given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

}  // namespace vantoro::sandbox
