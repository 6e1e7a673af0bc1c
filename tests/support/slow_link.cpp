#include "support/slow_link.h"

#include <chrono>
#include <list>
#include <optional>
#include <string>
#include <system_error>

namespace vantoro {
namespace {

/// One connection of the client and its counterpart at the server.
struct Route {
    PlainSocket client;
    std::optional<PlainSocket> server;
    std::string held;
    bool serverClosed = false;
};

/// Moves what has arrived on the route; true once the route has ended.
bool Pass(Route& route, bool holding, bool& busy, std::atomic<int>& sends) {
    if (route.client.IsReady()) {
        busy = true;
        const auto bytes = route.client.Read();
        if (bytes.empty()) return true;
        route.server->Write(bytes);
        ++sends;
    }
    if (!route.serverClosed && route.server->IsReady()) {
        busy = true;
        const auto bytes = route.server->Read();
        route.serverClosed = bytes.empty();
        route.held += bytes;
    }
    if (!holding && !route.held.empty()) {
        route.client.Write(route.held);
        route.held.clear();
    }
    return route.serverClosed && route.held.empty();
}

}  // namespace

SlowLink::SlowLink(int serverPort) : _serverPort(serverPort) {
    auto listener = PlainSocket::Bind(0);
    listener.Listen();
    _port = listener.Port();
    _thread = std::thread([this, listener = std::move(listener)]() mutable { Run(std::move(listener)); });
}

SlowLink::~SlowLink() {
    _stopping = true;
    _thread.join();
}

void SlowLink::Run(PlainSocket listener) {
    std::list<Route> routes;
    while (!_stopping) {
        bool busy = false;
        if (listener.IsReady()) {
            busy = true;
            auto& route = routes.emplace_back(Route{.client = listener.Accept()});
            // A server that is down refuses the client as it would refuse it directly.
            try {
                route.server = PlainSocket::Connect(_serverPort);
            } catch (const std::system_error&) {
                routes.pop_back();
            }
        }
        for (auto route = routes.begin(); route != routes.end();) {
            bool closed = false;
            // A failure on either side ends the route, and the client sees its connection end.
            try {
                closed = Pass(*route, _holding, busy, _sends);
            } catch (const std::system_error&) {
                closed = true;
            }
            route = closed ? routes.erase(route) : std::next(route);
        }
        // Loopback is quick: a millisecond's rest between rounds costs nothing that a test measures.
        if (!busy) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace vantoro
