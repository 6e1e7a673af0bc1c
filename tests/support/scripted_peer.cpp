/*
 * Plays a server's end of a connection on the caller's own thread. Questions and sends go through
 * TakeIn, which accepts waiting clients and then reads the current one, adding to the raw bytes
 * and to the frames cut from them. Those records outlive a connection, while the cutter starts
 * afresh with each.
 */
#include "support/scripted_peer.h"

#include <stdexcept>

namespace vantoro {

ScriptedPeer::ScriptedPeer() {
    AcceptConnections();
}

bool ScriptedPeer::IsConnected() {
    TakeIn();
    return _isConnected;
}

int ScriptedPeer::ConnectionCount() {
    TakeIn();
    return _connectionCount;
}

std::string ScriptedPeer::ReceivedBytes() {
    TakeIn();
    return _bytes;
}

void ScriptedPeer::Send(const IMessage& message) {
    SendBytes(EncodeFrame(message).value());
}

void ScriptedPeer::SendBytes(std::string_view bytes) {
    AwaitClient().Write(bytes);
}

bool ScriptedPeer::SendBytesIfConnected(std::string_view bytes) {
    if (!IsConnected()) return false;
    _client->Write(bytes);
    return true;
}

void ScriptedPeer::Close() {
    AwaitClient().EndWriting();
    // Later sends now wait for the next client, though ReadClient still collects what this one
    // says.
    _isConnected = false;
}

void ScriptedPeer::Reset() {
    // Must come before the socket is destroyed, which is what closes it.
    AwaitClient().ResetOnClose();
    _client.reset();
    _isConnected = false;
}

void ScriptedPeer::RefuseConnections() {
    // Clients already waiting are accepted first, as they would be lost with the listener.
    TakeIn();
    _listener.reset();
}

void ScriptedPeer::AcceptConnections() {
    if (_listener) return;
    _listener = PlainSocket::Bind(Port());
    _listener->Listen();
}

void ScriptedPeer::TakeIn() {
    while (_listener && _listener->IsReady()) AcceptClient();
    ReadClient();
}

void ScriptedPeer::ReadClient() {
    while (_client && _client->IsReady()) {
        const std::string bytes = _client->Read();
        // An empty read is the end of the stream; dropping the client also ends the loop.
        if (bytes.empty()) {
            _client.reset();
            _isConnected = false;
        }
        _bytes += bytes;
        std::string_view unread = bytes;
        while (const auto frame = _cutter.Next(unread)) _frames.emplace_back(frame->id, frame->body);
    }
}

void ScriptedPeer::AcceptClient() {
    PlainSocket next = _listener->Accept();
    ReadClient();  // the last words of the one before
    _client = std::move(next);
    // Half a frame from the old connection must not be joined to the new one's bytes.
    _cutter = {};
    _isConnected = true;
    ++_connectionCount;
}

PlainSocket& ScriptedPeer::AwaitClient() {
    if (IsConnected()) return *_client;
    if (!_listener) throw std::logic_error("no client is connected, and none can connect");
    AcceptClient();
    return *_client;
}

}  // namespace vantoro
