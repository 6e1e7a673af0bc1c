#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/client_settings.h"
#include "sandbox/control_socket.h"
#include "sandbox/families/notices.h"
#include "sandbox/families/presence.h"
#include "sandbox/families/residents.h"
#include "sandbox/families/rooms.h"
#include "sandbox/families/session.h"
#include "sandbox/families/voice.h"
#include "sandbox/game_server.h"
#include "sandbox/https_server.h"
#include "sandbox/loop.h"
#include "sandbox/state_folder.h"
#include "sandbox/users.h"
#include "sandbox/voice_relay.h"

namespace vantoro::sandbox {

struct Options {
    std::filesystem::path stateDir;
    /// The tree that the object storage serves; without one it is empty.
    std::filesystem::path storageDir;
    /// 0 takes a free one.
    int gamePort = 0;
    int webPort = 0;
    /// Simulated users who walk the square.
    int residents = 6;
    /// How long a voice token lasts.
    int voiceTokenSeconds = 600;
    /// Sent as every SMS code in place of a random one. A test that looks for the code in what the client wrote takes
    /// one that no other number there can be, such as one with a leading zero.
    std::string smsCode;
};

/// Stands in for the parties that the client talks to, from its construction to its destruction. Its operations may be
/// called from any thread, have taken effect when they return, and throw on an unknown uid.
///
///     Sandbox sandbox({.stateDir = folder});
///     const std::string passport = sandbox.IssuePassport(profile);
///     sandbox.ForceStatus<msg::MsgConnectResp>({4404});
class Sandbox {
public:
    static constexpr char HOST[] = "127.0.0.1";

    /// Throws when a port or the state folder is taken.
    explicit Sandbox(const Options& options);
    ~Sandbox();

    int GamePort() const { return _game.Port(); }
    const std::string& WebUrl() const { return _web.Url(); }
    /// The client's settings: written once the sandbox is listening, removed when it stops.
    std::filesystem::path SettingsFile() const { return _folder / ClientSettings::FILE_NAME; }

    /// The uploads, webhook texts and reports that it has accepted at paths which begin like this, the oldest first.
    std::vector<WebRequest> Accepted(const std::string& pathPrefix);

    /// Signs a user in without the login service, adding them when the uid is new.
    std::string IssuePassport(const msg::basePlayer& profile);

    /// The SMS code last sent to a phone number of 11 digits and not yet used; empty when there is none.
    std::string SentCode(const std::string& phone);
    /// Makes two known users friends.
    void Befriend(const std::string& uid, const std::string& otherUid);

    /// To one user, who must be online, or to all who are.
    void SendNotice(const Notice& notice, const std::string& uid = {});
    void GrantPrivilege(const std::string& uid);
    /// The next reply of that class, to whomever, carries `status`, and its request has no effect.
    template <class Resp>
    void ForceStatus(const Status& status) {
        _loop.Call([&] { _game.ForceStatus(Proto::GetProtoID<Resp>(), status); });
    }
    /// Ends the connection of one user, who must be online, or all connections.
    void Drop(const std::string& uid = {});
    /// The next request to the web at a path that holds this text, or to the game server of that class, is cut so.
    void CutWeb(const std::string& pathPart, Cut cut) { _web.CutAt(pathPart, cut); }
    template <class Req>
    void CutGame(Cut cut) {
        _loop.Call([&] { _game.CutAt(Proto::GetProtoID<Req>(), cut); });
    }
    /// Both services answer again, and the cuts still to come are forgotten.
    void Restore();
    /// The cuts made so far by both.
    int CutsMade();
    /// Walks the residents on by that many steps at once, besides their own steps every `Residents::STEP`.
    void WalkResidents(int steps);

    /// The voice relay's port and application, and a token of it for anyone.
    int VoicePort() const { return _relay->Port(); }
    const std::string& VoiceAppId() const { return _voiceAppId; }
    std::string IssueVoiceToken(const std::string& channel, std::uint32_t voiceId, int seconds = 600);
    /// The members that the relay has in a channel, by voice id.
    std::map<std::uint32_t, int> VoiceMembers(const std::string& channel);
    /// The members of the user's team room, the user included; empty when in none.
    std::vector<std::string> RoomOf(const std::string& uid);

    /// Runs `work(GameServer&, Users&)` on the sandbox's thread, the only place where they may be touched, and returns
    /// its result.
    template <class F>
    auto Call(F work) {
        return _loop.Call([&] { return work(_game, _users); });
    }

private:
    void Execute(const nlohmann::json& command);
    User& KnownUser(const std::string& uid);
    User& OnlineUser(const std::string& uid);

    StateFolder _folder;
    Loop _loop;
    Users _users;
    GameServer _game;
    Presence _presence;
    Residents _residents;
    VoiceChannels _voiceChannels;
    Rooms _rooms;
    std::string _voiceAppId;
    std::unique_ptr<VoiceRelay> _relay;
    HttpsServer _web;
    ControlSocket _control;
};

}  // namespace vantoro::sandbox
