/*
 * Runs an httplib server on a thread of its own, which answers GET, POST and PUT from a table of
 * set answers and logs what it was asked. A request goes through `Record`, which logs it and
 * returns a copy of the answer, and then `Send`, which streams the body without holding the lock.
 * Handlers run beside the test's own calls, so the table, the log and the stall flag share one
 * mutex.
 */
#include "support/web_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "engine/io/files.h"
#include "tls/self_signed.h"

namespace vantoro {

WebServer::WebServer(Scheme scheme)
    : _server(scheme == Scheme::Https ? MakeSecureServer() : std::make_unique<httplib::Server>()) {
    const httplib::Server::Handler handler = [this](const auto& request, auto& response) {
        Send(Record(request), response);
    };
    _server->Get(".*", handler).Post(".*", handler).Put(".*", handler);
    _server->set_tcp_nodelay(true);
    _server->set_keep_alive_max_count(1);          // stopping would wait 5 s for a client that is kept alive
    _server->set_socket_options([](socket_t) {});  // by default two servers can be given one port
    const int port = _server->bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("cannot start a web server");
    _origin = fmt::format("{}://127.0.0.1:{}", scheme == Scheme::Https ? "https" : "http", port);
    _listener = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();  // a stop that comes earlier is lost
}

WebServer::~WebServer() {
    // A handler may still be waiting in `WaitForResume`; unless it is woken first, the join below
    // would hang.
    Resume();
    _server->stop();
    _listener.join();
}

// Runs inside the constructor's initializer list. `_folder` is declared before `_server`, so it
// exists by then.
std::unique_ptr<httplib::Server> WebServer::MakeSecureServer() const {
    const auto identity = tls::MakeSelfSigned();
    const auto keyFile = _folder / "key.pem";
    files::Replace(CertificateFile(), identity.certificate);
    files::Replace(keyFile, identity.key, files::Access::OwnerOnly);
    return std::make_unique<httplib::SSLServer>(CertificateFile().c_str(), keyFile.c_str());
}

void WebServer::On(const std::string& path, Answer answer) {
    const std::scoped_lock held(_lock);
    _answers[path] = std::move(answer);
}

void WebServer::Resume() {
    const std::scoped_lock held(_lock);
    _stalls = false;
    _resumed.notify_all();
}

std::vector<WebServer::Received> WebServer::Requests() const {
    const std::scoped_lock held(_lock);
    return _requests;
}

WebServer::Answer WebServer::Record(const httplib::Request& request) {
    const std::scoped_lock held(_lock);
    _requests.push_back({request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body});
    const auto found = _answers.find(request.path);
    return found == _answers.end() ? Answer{.status = 404} : found->second;
}

void WebServer::Send(Answer answer, httplib::Response& response) {
    response.status = answer.status;
    response.headers.insert(answer.headers.begin(), answer.headers.end());
    if (answer.body.empty()) return;
    // Called until the whole body is out, each time up to the next pause: ten bytes with
    // `stallAfter` 4 go out as four, a wait, then six. It captures a copy of the answer because it
    // runs after `Send` has returned.
    const auto provide = [this, answer](std::size_t sent, std::size_t, httplib::DataSink& sink) {
        if (sent == answer.cutAfter) return false;
        if (sent == answer.stallAfter) WaitForResume();
        auto end = answer.body.size();
        for (const auto& pause : {answer.stallAfter, answer.cutAfter}) {
            // An empty optional compares less than any number, so a pause that is not set never
            // shortens the piece.
            if (pause > sent) end = std::min(end, *pause);
        }
        return sink.write(answer.body.data() + sent, end - sent);
    };
    response.set_content_provider(answer.body.size(), "application/octet-stream", provide);
}

void WebServer::WaitForResume() {
    std::unique_lock held(_lock);
    _resumed.wait(held, [this] { return !_stalls; });
}

}  // namespace vantoro
