#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "protocol/frame.h"
#include "sandbox/cut.h"
#include "sandbox/loop.h"
#include "sandbox/status.h"
#include "sandbox/users.h"

namespace vantoro::sandbox {

/// Accepts clients on the loopback address, shakes hands, answers pings, and passes every other request to the handler
/// of its family. Each request gets exactly one reply; anything that is not a request ends its connection. Loop thread
/// only.
///
///     server.Handle<msg::MsgLeaveMeAloneReq, msg::MsgLeaveMeAloneResp>([](User& user, auto& request, auto& reply) {
///         if (user.privileged) throw Status{4403, "管理员不能开启勿扰"};
///         reply.set_open(request.open());
///     });
class GameServer {
public:
    /// Port 0 takes a free one. Throws when it cannot listen.
    GameServer(Loop& loop, Users& users, int port);
    ~GameServer();

    /// Any thread.
    int Port() const { return _port; }

    /// `user` is who shook hands on the connection, whatever `req.uid` claims. The reply is sent when the handler
    /// returns, with code 200 or the `Status` that it threw, and arrives before anything the handler sent to `user`.
    template <class Req, class Resp>
    void Handle(std::function<void(User& user, const Req& request, Resp& reply)> handler) {
        AddHandler(Req::default_instance(), Resp::default_instance(),
                   [handler = std::move(handler)](User& user, const IMessage& request, IMessage& reply) {
                       handler(user, static_cast<const Req&>(request), static_cast<Resp&>(reply));
                   });
    }

    /// For a request that needs no more than a 200.
    template <class Req, class Resp>
    void Acknowledge() {
        Handle<Req, Resp>([](User&, const Req&, Resp&) {});
    }

    /// A user has shaken hands. What the listener sends follows the connect reply.
    void OnOnline(std::function<void(User&)> listener) { _onOnline.push_back(std::move(listener)); }
    /// A user's connection has ended, or is about to be replaced by a newer one.
    void OnOffline(std::function<void(User&)> listener) { _onOffline.push_back(std::move(listener)); }

    /// The next reply with that id carries `status`, and its request has no effect. Throws for an id of no reply.
    void ForceStatus(int replyId, Status status);
    /// Ends the user's connection, or without a user every connection.
    void Drop(const User* user);

    /// The next request with that id, from whomever, is cut so.
    void CutAt(int requestId, Cut cut);
    /// Listens again after a cut that took it down, and forgets the cuts still to come. A connection that fell silent
    /// stays so.
    void Restore();
    /// The cuts made so far.
    int CutsMade() const { return _cutsMade; }

private:
    using Handler = std::function<void(User&, const IMessage&, IMessage&)>;
    struct Listener;

    void AddHandler(const IMessage& request, const IMessage& reply, Handler handler);
    void Accept();
    void OnFrame(Connection& connection, const Frame& frame);
    void OnClosed(Connection& connection);
    /// Fills the reply, all but its status.
    Status Serve(Connection& connection, const IMessage& request, IMessage& reply);
    void Route(Connection& connection, const IMessage& request, IMessage& reply);
    User& CheckPassport(const std::string& passport);
    void ShakeHands(Connection& connection, const msg::MsgConnectReq& request, msg::MsgConnectResp& reply);
    void Release(Connection& connection);
    /// False when the request is not to be served.
    bool ServeOrCut(Connection& connection, const IMessage& request, int requestId);
    void Listen();
    /// Opens the listener on `_port`; false, and closed, when that fails.
    bool Bind();

    Users& _users;
    std::unique_ptr<Listener> _listener;
    int _port;
    std::set<std::shared_ptr<Connection>> _connections;
    /// By request id.
    std::map<int, Handler> _handlers;
    /// By reply id.
    std::map<int, Status> _forced;
    /// By request id.
    std::map<int, Cut> _cuts;
    int _cutsMade = 0;
    bool _isDown = false;
    std::vector<std::function<void(User&)>> _onOnline;
    std::vector<std::function<void(User&)>> _onOffline;
};

}  // namespace vantoro::sandbox
