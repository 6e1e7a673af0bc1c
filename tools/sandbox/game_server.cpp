#include "sandbox/game_server.h"

#include <stdexcept>

#include <asio.hpp>
#include <fmt/format.h>

#include "sandbox/connection.h"
#include "sandbox/free_port.h"
#include "sandbox/log.h"

namespace vantoro::sandbox {
namespace {

using asio::ip::tcp;

/// Null unless the id is a request's. A reply's id always follows that of its request.
const IMessage* ReplyType(int requestId) {
    const IMessage* request = Proto::GetProtoType(requestId);
    const bool isRequest = request && (requestId == msg::Ping || request->GetDescriptor()->name().ends_with("Req"));
    return isRequest ? Proto::GetProtoType(requestId + 1) : nullptr;
}

std::unique_ptr<IMessage> ParseRequest(const Frame& frame) {
    if (!frame.id || !ReplyType(*frame.id)) return nullptr;
    std::unique_ptr<IMessage> request(Proto::GetProtoType(*frame.id)->New());
    if (!request->ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size()))) return nullptr;
    return request;
}

void SetStatus(IMessage& reply, const Status& status, const IMessage& request) {
    if (auto* pong = dynamic_cast<msg::MsgPong*>(&reply)) return pong->set_code(status.code);
    msg::CodeMsg& codemsg = *Proto::MutableCodeMsg(reply);
    codemsg.set_code(status.code);
    codemsg.set_codemsg(status.text);
    if (const msg::reqMsg* envelope = Proto::GetReq(request)) codemsg.set_mid(envelope->mid());
}

std::string EncodeReply(IMessage& reply, const Status& status, const IMessage& request) {
    SetStatus(reply, status, request);
    if (auto frame = EncodeFrame(reply)) return std::move(*frame);
    Log("{} is too long to send", reply.GetTypeName());
    reply.Clear();
    return EncodeReply(reply, SERVER_FAULT, request);
}

}  // namespace

/// Keeps Asio out of the header.
struct GameServer::Listener : tcp::acceptor {
    using tcp::acceptor::acceptor;
};

GameServer::GameServer(Loop& loop, Users& users, int port)
    : _users(users), _listener(std::make_unique<Listener>(loop.Context())), _port(port) {
    if (port == 0) {
        BindToFreePort([this](int candidate) { return (_port = candidate, Bind()); });
    } else if (!Bind()) {
        throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    }
    Accept();
}

GameServer::~GameServer() = default;

void GameServer::ForceStatus(int replyId, Status status) {
    if (!ReplyType(replyId - 1)) throw std::invalid_argument("only a reply has a status");
    _forced[replyId] = std::move(status);
}

void GameServer::Drop(const User* user) {
    for (const auto& connection : _connections) {
        if (!user || connection->user == user) connection->Close();
    }
}

void GameServer::CutAt(int requestId, Cut cut) {
    if (!ReplyType(requestId)) throw std::invalid_argument("only a request can be cut");
    _cuts[requestId] = cut;
}

void GameServer::Restore() {
    _cuts.clear();
    if (std::exchange(_isDown, false)) Listen();
}

void GameServer::Listen() {
    if (!Bind()) throw std::runtime_error(fmt::format("cannot listen on port {} again", _port));
    Accept();
}

bool GameServer::Bind() {
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(_port));
    std::error_code error;
    _listener->open(endpoint.protocol(), error);
    if (!error) _listener->set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) _listener->bind(endpoint, error);
    if (!error) _listener->listen(asio::socket_base::max_listen_connections, error);
    if (!error) return true;
    std::error_code ignored;
    _listener->close(ignored);
    return false;
}

bool GameServer::ServeOrCut(Connection& connection, const IMessage& request, int requestId) {
    const auto cut = _cuts.extract(requestId);
    if (!cut) return true;
    ++_cutsMade;
    Log("cutting {} ({})", request.GetTypeName(),
        cut.mapped() == Cut::Down   ? "down"
        : cut.mapped() == Cut::Drop ? "dropped"
                                    : "stalled");
    switch (cut.mapped()) {
        case Cut::Down:
            _isDown = true;
            _listener->close();
            Drop(nullptr);
            break;
        case Cut::Drop: {
            const std::unique_ptr<IMessage> reply(ReplyType(requestId)->New());
            const auto frame = EncodeReply(*reply, Serve(connection, request, *reply), request);
            connection.EndAfter(frame.substr(0, frame.size() / 2));
            break;
        }
        case Cut::Stall:
            connection.FallSilent();
            break;
    }
    return false;
}

void GameServer::AddHandler(const IMessage& request, const IMessage& reply, Handler handler) {
    const int id = Proto::GetProtoID(request);
    if (ReplyType(id) != &reply) throw std::logic_error(reply.GetTypeName() + " answers another request");
    _handlers[id] = std::move(handler);
}

void GameServer::Accept() {
    _listener->async_accept([this](std::error_code error, tcp::socket socket) {
        if (!_listener->is_open()) return;  // down, or going
        if (!error) {
            const auto connection =
                std::make_shared<Connection>(std::move(socket), std::bind_front(&GameServer::OnFrame, this),
                                             std::bind_front(&GameServer::OnClosed, this));
            _connections.insert(connection);
            connection->Start();
        }
        Accept();
    });
}

void GameServer::OnFrame(Connection& connection, const Frame& frame) {
    const auto request = ParseRequest(frame);
    if (!request) {
        Log("closing a connection that sent garbage (id {})", frame.id.value_or(0));
        return connection.Close();
    }
    if (connection.IsSilent() || !ServeOrCut(connection, *request, *frame.id)) return;
    connection.Reply([&] {
        const std::unique_ptr<IMessage> reply(ReplyType(*frame.id)->New());
        return EncodeReply(*reply, Serve(connection, *request, *reply), *request);
    });
}

void GameServer::OnClosed(Connection& connection) {
    Release(connection);
    _connections.erase(connection.shared_from_this());
}

Status GameServer::Serve(Connection& connection, const IMessage& request, IMessage& reply) {
    if (const auto forced = _forced.extract(Proto::GetProtoID(reply))) return forced.mapped();
    try {
        Route(connection, request, reply);
        return {};
    } catch (const Status& refusal) {
        return refusal;
    } catch (const std::exception& failure) {
        Log("{} failed: {}", request.GetTypeName(), failure.what());
        return SERVER_FAULT;
    }
}

void GameServer::Route(Connection& connection, const IMessage& request, IMessage& reply) {
    const int id = Proto::GetProtoID(request);
    if (id == msg::Ping) {
        CheckPassport(static_cast<const msg::MsgPing&>(request).sign());
    } else if (id == msg::ConnectReq) {
        ShakeHands(connection, static_cast<const msg::MsgConnectReq&>(request),
                   static_cast<msg::MsgConnectResp&>(reply));
    } else {
        if (!connection.user) throw NO_HANDSHAKE;
        const auto handler = _handlers.find(id);
        if (handler == _handlers.end()) throw NOT_HANDLED;
        handler->second(*connection.user, request, reply);
    }
}

User& GameServer::CheckPassport(const std::string& passport) {
    User* user = _users.FindByPassport(passport);
    if (!user) throw BAD_PASSPORT;
    return *user;
}

void GameServer::ShakeHands(Connection& connection, const msg::MsgConnectReq& request, msg::MsgConnectResp& reply) {
    User& user = CheckPassport(request.sign());
    Release(connection);
    // Left open: a client that is cut off signs in again and takes the account back, whereas 4404 in its next pong
    // signs it out.
    if (user.connection) Release(*user.connection);

    connection.user = &user;
    user.connection = &connection;
    *reply.mutable_player() = user.profile;
    Log("{} is online", user.Uid());
    for (const auto& listener : _onOnline) listener(user);
}

void GameServer::Release(Connection& connection) {
    User* user = std::exchange(connection.user, nullptr);
    if (!user) return;
    user->connection = nullptr;
    Log("{} is offline", user->Uid());
    for (const auto& listener : _onOffline) listener(*user);
}

}  // namespace vantoro::sandbox
