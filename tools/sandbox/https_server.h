#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sandbox/cut.h"
#include "sandbox/loop.h"
#include "sandbox/state_folder.h"

namespace httplib {
class Server;
}

namespace vantoro::sandbox {

struct WebRequest {
    /// Empty when there is none. The name is in lower case.
    std::string Header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }

    std::string method;
    /// Decoded, and without the query; `target` is as it was sent.
    std::string path;
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
};

struct WebReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

/// The one HTTPS port on the loopback address that all web parties share. Its certificate is made once and kept in the
/// state folder. Handlers run on the loop's thread, like those of the game server.
///
///     server.Handle("POST", "/hello", [](const WebRequest& request) { return WebReply{.body = "{}"}; });
class HttpsServer {
public:
    /// One that throws a JSON error answers 400; any other exception gives 500.
    using Handler = std::function<WebReply(const WebRequest&)>;

    /// Port 0 takes a free one. Throws when it cannot listen.
    HttpsServer(Loop& loop, const StateFolder& folder, int port);
    ~HttpsServer();

    /// Scheme, host and port. Any thread.
    const std::string& Url() const { return _url; }
    const std::filesystem::path& CertificateFile() const { return _certificateFile; }

    /// Before `Start`. A path that ends in a slash stands for all below it; the first that fits is taken.
    void Handle(std::string method, std::string path, Handler handler);
    /// Between these two the loop must be running.
    void Start();
    void Stop();

    /// The POSTs and PUTs that were answered with 200, the oldest first. Loop thread only.
    const std::vector<WebRequest>& Accepted() const { return _accepted; }

    /// The next request at a path that holds this text is cut. A stalled request ends, unanswered, once the server is
    /// restored or stops. Any thread, like the two below.
    void CutAt(std::string pathPart, Cut cut);
    /// Answers again, and forgets the cuts still to come.
    void Restore();
    int CutsMade() const;

private:
    /// Of the request at that path: none, or how it is cut.
    std::optional<Cut> TakeCut(const std::string& path);
    /// Until the server is restored or stops.
    void AwaitRestore();
    struct Route {
        std::string method;
        std::string path;
        Handler handler;
    };

    WebReply Serve(const WebRequest& request);

    std::filesystem::path _certificateFile;
    std::unique_ptr<httplib::Server> _server;
    std::string _url;
    std::vector<Route> _routes;
    std::vector<WebRequest> _accepted;
    std::thread _listener;

    mutable std::mutex _cutting;
    std::condition_variable _restored;
    std::vector<std::pair<std::string, Cut>> _cuts;
    int _cutsMade = 0;
    bool _isDown = false;
    /// Counts the restores, and stands at -1 once the server stops.
    int _restores = 0;
};

}  // namespace vantoro::sandbox
