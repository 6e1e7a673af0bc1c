/*
 * Serves GET, POST and PUT on one loopback HTTPS port. httplib's threads take the requests, while
 * the routes run on the loop's thread through `Loop::Call`. A request first passes `TakeCut`,
 * which may stall it, refuse it or shorten its reply, and then `Serve`, which finds its route.
 * Cuts and the restore counter are shared between threads under `_cutting`; the routes and
 * accepted requests take no lock, so routes have to be complete before `Start`. The loop must run
 * until `Stop` has returned, as a request may be waiting for it.
 */
#include "sandbox/https_server.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "sandbox/free_port.h"
#include "sandbox/log.h"
#include "tls/self_signed.h"

namespace vantoro::sandbox {
namespace {

constexpr char HOST[] = "127.0.0.1";
constexpr char CERTIFICATE_FILE[] = "certificate.pem";
constexpr char KEY_FILE[] = "key.pem";
constexpr std::size_t LARGEST_BODY_BYTES = 64 << 20;

std::unique_ptr<httplib::Server> MakeServer(const StateFolder& folder) {
    if (!exists(folder / CERTIFICATE_FILE) || !exists(folder / KEY_FILE)) {
        const auto identity = tls::MakeSelfSigned();
        folder.Remove(CERTIFICATE_FILE);  // a kill in between must not leave it beside another's key
        folder.Write(KEY_FILE, identity.key);
        // Written last, so a certificate on disk stands for a complete pair. After a kill before
        // this line, the next start finds none and makes both files again.
        folder.Write(CERTIFICATE_FILE, identity.certificate);
    }
    auto server =
        std::make_unique<httplib::SSLServer>((folder / CERTIFICATE_FILE).c_str(), (folder / KEY_FILE).c_str());
    // httplib's constructor does not throw on an unusable certificate or key; only this check
    // tells.
    if (!server->is_valid()) throw std::runtime_error("cannot use " + (folder / CERTIFICATE_FILE).string());
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(LARGEST_BODY_BYTES);
    server->set_keep_alive_max_count(1);  // stopping would wait 5 s for a client that is kept alive
    // The default options let two servers share a port.
    server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    return server;
}

/// Sends the status and headers of the reply and so much of its body, and ends the connection.
void SendPartOf(const WebReply& reply, std::size_t bodyBytes, httplib::Response& response) {
    response.status = reply.status;
    // Shared with the provider below, which httplib calls after this function has returned.
    const auto body = std::make_shared<std::string>(reply.body.substr(0, bodyBytes));
    // Announces more bytes than it sends, so the client can tell that the reply is cut short. Half
    // of a 10-byte body announces 10 and sends 5; an empty body announces 1 and sends none, where
    // a length of 0 would pass for a complete reply.
    response.set_content_provider(std::max<std::size_t>(reply.body.size(), bodyBytes + 1), reply.contentType,
                                  [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      if (offset >= body->size()) return false;
                                      sink.write(body->data() + offset, body->size() - offset);
                                      return true;
                                  });
}

WebRequest Convert(const httplib::Request& request) {
    WebRequest converted{
        .method = request.method, .path = request.path, .target = request.target, .body = request.body};
    for (const auto& [name, value] : request.headers) {
        std::string lower;
        // Header names are case-insensitive, so they are stored as `WebRequest::Header` looks them
        // up. The letter is unsigned because `std::tolower` is undefined for negative values.
        for (const unsigned char letter : name) lower += static_cast<char>(std::tolower(letter));
        converted.headers[lower] = value;
    }
    return converted;
}

}  // namespace

HttpsServer::HttpsServer(Loop& loop, const StateFolder& folder, int port)
    : _certificateFile(absolute(folder / CERTIFICATE_FILE)), _server(MakeServer(folder)) {
    const httplib::Server::Handler handler = [this, &loop](const auto& request, auto& response) {
        const auto cut = TakeCut(request.path);
        if (cut == Cut::Stall) AwaitRestore();
        if (cut == Cut::Stall || cut == Cut::Down) return SendPartOf({}, 0, response);
        const auto reply = loop.Call([&] { return Serve(Convert(request)); });
        // Unlike a stalled or refused request, a dropped one has been served: its effects stay,
        // and only the reply is lost halfway.
        if (cut == Cut::Drop) return SendPartOf(reply, reply.body.size() / 2, response);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    // Takes every path, because `Serve` does the routing; so routes can still be added after this
    // constructor.
    _server->Get(".*", handler).Post(".*", handler).Put(".*", handler);

    const auto bind = [this](int candidate) { return _server->bind_to_port(HOST, candidate); };
    const int bound = port == 0 ? BindToFreePort(bind) : bind(port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", HOST, port));
    _url = fmt::format("https://{}:{}", HOST, bound);
}

HttpsServer::~HttpsServer() {
    Stop();
}

void HttpsServer::Handle(std::string method, std::string path, Handler handler) {
    _routes.push_back({std::move(method), std::move(path), std::move(handler)});
}

void HttpsServer::Start() {
    _listener = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();  // a stop that comes earlier is lost
}

void HttpsServer::Stop() {
    if (!_listener.joinable()) return;
    {
        const std::scoped_lock lock(_cutting);
        // Set before the join below, which waits for the requests in progress: a stalled one would
        // otherwise hold it up forever. The lock keeps a request that is just about to wait from
        // missing the change.
        _restores = -1;
    }
    _restored.notify_all();
    _server->stop();
    _listener.join();
}

void HttpsServer::CutAt(std::string pathPart, Cut cut) {
    const std::scoped_lock lock(_cutting);
    _cuts.emplace_back(std::move(pathPart), cut);
}

void HttpsServer::Restore() {
    {
        const std::scoped_lock lock(_cutting);
        _cuts.clear();
        _isDown = false;
        // Leaves -1 alone. Raised to 0, it would look unchanged to a request that stalled at 0,
        // which would then sleep on and block `Stop`.
        if (_restores >= 0) ++_restores;
    }
    _restored.notify_all();
}

int HttpsServer::CutsMade() const {
    const std::scoped_lock lock(_cutting);
    return _cutsMade;
}

std::optional<Cut> HttpsServer::TakeCut(const std::string& path) {
    const std::scoped_lock lock(_cutting);
    // While down, requests are refused without being counted or using up an armed cut.
    if (_isDown) return Cut::Down;
    const auto cut =
        std::ranges::find_if(_cuts, [&](const auto& armed) { return path.find(armed.first) != std::string::npos; });
    if (cut == _cuts.end()) return std::nullopt;
    const Cut kind = cut->second;
    // A cut serves once: two armed with the same text cut two requests, in the order they were
    // armed. `kind` is copied first, since this invalidates the iterator.
    _cuts.erase(cut);
    ++_cutsMade;
    _isDown = kind == Cut::Down;
    Log("cutting {} ({})", path, kind == Cut::Down ? "down" : kind == Cut::Drop ? "dropped" : "stalled");
    return kind;
}

void HttpsServer::AwaitRestore() {
    std::unique_lock lock(_cutting);
    const int restores = _restores;
    // Waits for a change of the counter rather than for a state, so a new cut right after the
    // restore cannot hold this request back.
    _restored.wait(lock, [&] { return _restores != restores || _restores < 0; });
}

WebReply HttpsServer::Serve(const WebRequest& request) {
    // "/files/" fits "/files/a.png", while "/files" fits nothing but itself. An earlier route wins
    // over a later one.
    const auto route = std::ranges::find_if(_routes, [&](const Route& candidate) {
        const auto& path = candidate.path;
        return candidate.method == request.method &&
               (path.ends_with('/') ? request.path.starts_with(path) : request.path == path);
    });
    if (route == _routes.end()) return {404};
    try {
        auto reply = route->handler(request);
        if (reply.status == 200 && request.method != "GET") _accepted.push_back(request);
        return reply;
    } catch (const nlohmann::json::exception&) {
        // Caught ahead of `std::exception`, from which the JSON errors derive; otherwise a
        // malformed request would be answered with 500.
        return {400};
    } catch (const std::exception& failure) {
        Log("{} {} failed: {}", route->method, route->path, failure.what());
        return {500};
    }
}

}  // namespace vantoro::sandbox
