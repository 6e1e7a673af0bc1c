/*
 * Runs web requests on the main thread through one curl multi handle, without blocking a frame for
 * long. Starting a request adds a transfer to a list. Each round of work then moves bytes, reports
 * progress, and finishes and erases the transfers that curl says have ended. A blocking call
 * repeats those same rounds until its own request is done, so the others advance too.
 */
#include "engine/io/http.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <list>

#include "engine/core/engine.h"
#include "engine/io/internal/http_transfer.h"

namespace vantoro::http {
namespace {

/// One call of curl may move as little as 16 KB, so one call a frame would throttle a download to 1 MB a second.
constexpr std::chrono::milliseconds SHARE_OF_A_FRAME{4};
constexpr int LONGEST_WAIT_MILLISECONDS = 100;

class Client final : public Service {
public:
    Request<Reply> Start(Method method, const std::string& url, Bytes body, Options options) {
        // Takes the smaller value: under a cap of 5 a timeout of 60 becomes 5, and one of 3 stays
        // 3.
        options.timeoutSeconds = std::min(options.timeoutSeconds, longestTimeoutSeconds);
        return _transfers
            .emplace_back(_multi.get(), method, url, std::move(body), std::move(options), extraCertificates)
            .request;
    }

    /// Other transfers go on meanwhile; who waits for them hears of it in the next frame.
    void WaitFor(const Request<Reply>& request) {
        while (!request.IsDone()) {
            // Returns early once a socket is ready, so the limit matters just while nothing
            // arrives.
            WaitForSockets(LONGEST_WAIT_MILLISECONDS);
            FinishWork();
        }
    }

    void FinishWork() override {
        if (_transfers.empty()) return;
        MoveBytes();
        // Before the loop below, because finishing a transfer moves its received bytes out and
        // erasing it destroys it.
        for (auto& transfer : _transfers) transfer.ReportProgress();
        int queued = 0;
        while (const CURLMsg* ended = curl_multi_info_read(_multi.get(), &queued)) {
            // Each handle in the multi was added by an entry of this list, so the search finds
            // one.
            const auto transfer = std::ranges::find(_transfers, ended->easy_handle, &Transfer::Handle);
            // The result is read before the erase, which removes the handle from the multi and so
            // invalidates the message.
            transfer->Finish(ended->data.result);
            _transfers.erase(transfer);
        }
    }

    std::size_t Unfinished() const { return _transfers.size(); }

    std::filesystem::path extraCertificates;
    float longestTimeoutSeconds = std::numeric_limits<float>::infinity();

private:
    void MoveBytes() {
        // A soft limit, checked after each call. The loop also stops as soon as no socket is
        // ready, so an idle connection costs one call and one poll that does not wait.
        const auto end = std::chrono::steady_clock::now() + SHARE_OF_A_FRAME;
        int running = 0;
        do {
            curl_multi_perform(_multi.get(), &running);
        } while (WaitForSockets(0) && std::chrono::steady_clock::now() < end);
    }

    /// True when one is ready.
    bool WaitForSockets(int milliseconds) {
        int ready = 0;
        curl_multi_poll(_multi.get(), nullptr, 0, milliseconds, &ready);
        return ready > 0;
    }

    static CURLM* StartCurl() {
        // The static makes the global set-up run once per process, however many clients are built,
        // and before the first multi handle.
        [[maybe_unused]] static const auto once = curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    // Declared before the transfers so that it is destroyed after them: each removes its handle
    // from it when it goes.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{StartCurl(), curl_multi_cleanup};
    std::list<Transfer> _transfers;
};

}  // namespace

Request<Reply> Get(const std::string& url, Options options) {
    return Engine::Use<Client>().Start(Method::Get, url, {}, std::move(options));
}

Request<Reply> Post(const std::string& url, Bytes body, Options options) {
    return Engine::Use<Client>().Start(Method::Post, url, std::move(body), std::move(options));
}

Request<Reply> Put(const std::string& url, Bytes body, Options options) {
    return Engine::Use<Client>().Start(Method::Put, url, std::move(body), std::move(options));
}

Reply PutBlocking(const std::string& url, Bytes body, Options options) {
    // This copy keeps the result reachable after the client has erased the transfer.
    const auto request = Put(url, std::move(body), std::move(options));
    Engine::Use<Client>().WaitFor(request);
    return request.Result();
}

void TrustCertificates(const std::filesystem::path& file) {
    Engine::Use<Client>().extraCertificates = file;
}

void CapTimeouts(float seconds) {
    Engine::Use<Client>().longestTimeoutSeconds = seconds;
}

std::size_t Unfinished() {
    return Engine::Use<Client>().Unfinished();
}

}  // namespace vantoro::http
