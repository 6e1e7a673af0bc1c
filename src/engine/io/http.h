#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/request.h"
#include "engine/io/asset.h"

/// HTTP and HTTPS, and no other scheme. Certificates are always verified. A request runs to its end whether or not
/// anyone still waits for it. Main thread.
///
///     const auto reply = co_await http::Get(url, {.timeoutSeconds = 10});
///     if (!reply.Ok()) console::Error(reply.error);
namespace vantoro::http {

/// The account with which an S3-compatible storage service is asked (signature version 4).
struct Signing {
    std::string region;
    std::string accessKeyId;
    std::string secretKey;
};

struct Options {
    std::map<std::string, std::string> headers;
    /// For the whole exchange, in real time.
    float timeoutSeconds = 60;
    /// A longer body fails the request.
    std::size_t largestReplyBytes = 256 << 20;
    std::optional<Signing> signing;
    /// Hears, during frames, how many bytes of the body have moved: received by a GET, sent by a POST or PUT. The
    /// request's `Progress` is the same as a fraction.
    Callback<std::size_t> onProgress;
};

struct Reply {
    /// 0, with an empty body, when no complete reply came.
    int status = 0;
    Bytes body;
    /// Empty when `Ok`. Fit for a log: of the address it names the host alone, since a path can hold a token.
    std::string error;

    bool Ok() const { return status / 100 == 2; }
};

/// Follows redirects, but from an https address only to another.
Request<Reply> Get(const std::string& url, Options options = {});
/// These follow no redirect: a body goes only where it was addressed.
Request<Reply> Post(const std::string& url, Bytes body, Options options = {});
Request<Reply> Put(const std::string& url, Bytes body, Options options = {});
Reply PutBlocking(const std::string& url, Bytes body, Options options = {});

/// Trusts the certificates of one PEM file besides the system's.
void TrustCertificates(const std::filesystem::path& file);
/// For tests: no later request waits longer than this.
void CapTimeouts(float seconds);
/// How many requests have not finished. Once it drops, whoever awaited them has heard in that same frame.
std::size_t Unfinished();

}  // namespace vantoro::http
