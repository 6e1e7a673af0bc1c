/*
 * Wraps one curl easy handle together with the memory that curl reads and writes while the
 * exchange runs. The constructor sets the handle up and adds it to the multi; the owner then calls
 * for progress between rounds, and once for the finish.
 */
#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/io/http.h"

namespace vantoro::http {

enum class Method { Get, Post, Put };

/// One exchange as curl sees it. It belongs to `multi`, which drives it, for as long as it exists.
class Transfer {
public:
    Transfer(CURLM* multi, Method method, const std::string& url, Bytes body, Options options,
             const std::filesystem::path& extraCertificates);
    // Also rules out moving: curl holds this object's address for its write callback.
    Transfer(const Transfer&) = delete;
    ~Transfer();

    const CURL* Handle() const { return _handle.get(); }
    void ReportProgress();
    void Finish(CURLcode outcome);

    const Request<Reply> request;

private:
    // The option is passed on as a variadic argument, so the type must be exact: 1L, not 1, where
    // curl expects a long.
    template <class T>
    void Set(CURLoption option, T value);
    void SetAddress(const std::string& url);
    void SetBody();
    void SetSigning(const Signing& signing);
    // Comes last of the set-up steps, since the body and the signing add headers of their own.
    void SetHeaders();
    static std::size_t Receive(const char* data, std::size_t, std::size_t count, void* transfer);

    CURLM* _multi;
    Method _method;
    // Curl does not copy the body, so it must stay unchanged until the exchange ends.
    Bytes _body;
    Options _options;
    std::string _host;
    Bytes _received;
    curl_off_t _reportedBytes = 0;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    // Declared last so that it is cleaned up first, while the header list and body it points to
    // still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace vantoro::http
