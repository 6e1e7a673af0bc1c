#include "engine/io/internal/http_transfer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/sha.h>

#include "engine/core/engine.h"

namespace vantoro::http {
namespace {

constexpr long MOST_REDIRECTS = 8;

/// Empty when the text is no complete address.
std::string PartOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) || curl_url_get(parsed.get(), part, &text, 0)) {
        return {};
    }
    const std::string result = text;
    curl_free(text);
    return result;
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return curl_strequal(host.c_str(), "localhost") || host == "[::1]";
}

std::string Sha256(const Bytes& bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

Transfer::Transfer(CURLM* multi, Method method, const std::string& url, Bytes body, Options options,
                   const std::filesystem::path& extraCertificates)
    : _multi(multi), _method(method), _body(std::move(body)), _options(std::move(options)) {
    SetAddress(url);
    if (_method != Method::Get) SetBody();
    if (_options.signing) SetSigning(*_options.signing);
    SetHeaders();
    // The system's certificates are still found, one by one, in curl's default folder. This replaces only the file
    // that holds them all again, whose parsing would stall a frame at each connection.
    Set(CURLOPT_CAINFO, extraCertificates.empty() ? nullptr : extraCertificates.c_str());
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(_options.timeoutSeconds * 1000)));
    Set(CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a name look-up that hangs
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(_multi, _handle.get());
}

Transfer::~Transfer() {
    curl_multi_remove_handle(_multi, _handle.get());
}

template <class T>
void Transfer::Set(CURLoption option, T value) {
    if (const auto failure = curl_easy_setopt(_handle.get(), option, value)) {
        throw std::runtime_error(fmt::format("cannot set up a web request: {}", curl_easy_strerror(failure)));
    }
}

void Transfer::SetAddress(const std::string& url) {
    const auto scheme = PartOf(url, CURLUPART_SCHEME);
    _host = PartOf(url, CURLUPART_HOST);
    // Curl would guess a missing scheme. An empty address fails like any other bad one, on a later frame.
    Set(CURLOPT_URL, scheme.empty() ? "" : url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, scheme == "http" ? "http,https" : "https");
    Set(CURLOPT_FOLLOWLOCATION, long{_method == Method::Get});
    Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    if (IsLoopback(_host)) Set(CURLOPT_PROXY, "");
}

void Transfer::SetBody() {
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()));
    Set(CURLOPT_POSTFIELDS, _body.data());
    if (_method == Method::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
    const auto isType = [](const auto& header) { return curl_strequal(header.first.c_str(), "Content-Type"); };
    if (std::ranges::none_of(_options.headers, isType)) _options.headers["Content-Type"] = "application/octet-stream";
}

void Transfer::SetSigning(const Signing& signing) {
    Set(CURLOPT_AWS_SIGV4, fmt::format("aws:amz:{}:s3", signing.region).c_str());
    Set(CURLOPT_USERNAME, signing.accessKeyId.c_str());
    Set(CURLOPT_PASSWORD, signing.secretKey.c_str());
    _options.headers["x-amz-content-sha256"] = Sha256(_body);  // storage services ask for it, and curl sends none
}

void Transfer::SetHeaders() {
    for (const auto& [name, value] : _options.headers) {
        _headers.reset(curl_slist_append(_headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    Set(CURLOPT_HTTPHEADER, _headers.get());
}

std::size_t Transfer::Receive(const char* data, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (self._received.size() + count > self._options.largestReplyBytes) return CURL_WRITEFUNC_ERROR;
    self._received.append(data, count);
    return count;
}

void Transfer::ReportProgress() {
    auto moved = static_cast<curl_off_t>(_received.size());
    auto total = static_cast<curl_off_t>(_body.size());
    if (_method == Method::Get) {
        curl_easy_getinfo(_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    } else {
        curl_easy_getinfo(_handle.get(), CURLINFO_SIZE_UPLOAD_T, &moved);
    }
    if (std::exchange(_reportedBytes, moved) == moved) return;
    if (total > 0) request.SetProgress(static_cast<float>(moved) / static_cast<float>(total));
    // Posted, so that game code never runs while the list of transfers is walked.
    if (_options.onProgress) Engine::Post({Owner::Forever(), std::bind_front(_options.onProgress, moved)});
}

void Transfer::Finish(CURLcode outcome) {
    Reply reply;
    if (outcome == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
        reply = {.status = static_cast<int>(status), .body = std::move(_received)};
        if (!reply.Ok()) reply.error = fmt::format("HTTP status {}", status);
    } else {
        // Curl's fixed texts, because its detailed ones can quote the address.
        reply.error = outcome == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(outcome);
    }
    if (!reply.Ok() && !_host.empty()) reply.error += fmt::format(" ({})", _host);
    request.Finish(std::move(reply));
}

}  // namespace vantoro::http
