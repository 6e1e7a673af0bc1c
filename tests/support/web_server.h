#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace vantoro {

/// A web server on loopback, on threads of its own, that gives set answers and keeps what it was asked.
///
///     WebServer server;
///     http::TrustCertificates(server.CertificateFile());
///     server.On("/list", {.body = "<List/>"});
///     http::Get(server.Url("/list"));
class WebServer {
public:
    enum class Scheme { Http, Https };

    struct Answer {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        /// Sends this many bytes of the body, and the rest only after `Resume`.
        std::optional<std::size_t> stallAfter;
        /// Sends this many bytes of the body and hangs up.
        std::optional<std::size_t> cutAfter;
    };

    struct Received {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    explicit WebServer(Scheme scheme = Scheme::Https);
    ~WebServer();

    std::string Url(const std::string& path) const { return _origin + path; }
    std::filesystem::path CertificateFile() const { return _folder / "certificate.pem"; }

    /// For any method. A path without an answer gets 404.
    void On(const std::string& path, Answer answer);
    /// Lets stalled answers go on; later ones no longer stall.
    void Resume();
    std::vector<Received> Requests() const;

private:
    std::unique_ptr<httplib::Server> MakeSecureServer() const;
    Answer Record(const httplib::Request& request);
    void Send(Answer answer, httplib::Response& response);
    void WaitForResume();

    TempFolder _folder;
    std::string _origin;
    mutable std::mutex _lock;
    std::condition_variable _resumed;
    bool _stalls = true;
    std::map<std::string, Answer> _answers;
    std::vector<Received> _requests;
    std::unique_ptr<httplib::Server> _server;
    std::thread _listener;
};

}  // namespace vantoro
