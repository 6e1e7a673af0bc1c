/*
 * Assembles the sandbox: game server, web server, voice relay and control socket around the users
 * and presence that they share. The constructor registers the handlers while the loop stands
 * still, writes the client's settings, and then starts the loop and the web server. Operations on
 * the shared state go through `Loop::Call`, which waits for the result and passes exceptions on to
 * the caller. Commands from the control socket reach `Execute` as JSON and mostly end in the same
 * public operations.
 */
#include "sandbox/sandbox.h"

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "sandbox/families/account.h"
#include "sandbox/families/friends.h"
#include "sandbox/web/parties.h"

namespace vantoro::sandbox {
namespace {

/// With or without the leading "Msg".
int MessageId(const std::string& name) {
    msg::MsgType id;
    if (!msg::MsgType_Parse(name.starts_with("Msg") ? name.substr(3) : name, &id)) {
        throw std::invalid_argument("there is no message " + name);
    }
    return id;
}

}  // namespace

// Members are built in the order in which the header declares them, `_loop` and `_voiceChannels`
// by default in their places. Moving a declaration could hand a member a reference to one not yet
// built.
Sandbox::Sandbox(const Options& options)
    : _folder(options.stateDir, StateFolder::Access::Own),
      _users(_folder),
      _game(_loop, _users, options.gamePort),
      _presence(_users),
      _residents(_loop, _presence, options.residents),
      _rooms(_game, _presence, _voiceChannels),
      _web(_loop, _folder, options.webPort),
      _control(_loop, _folder, std::bind_front(&Sandbox::Execute, this)) {
    // Until `_loop.Start()` below, no handler can run, so this thread may touch the state without
    // `Call`.
    ServeSession(_game);
    ServeAccount(_game, _users, _presence);
    ServeFriends(_game, _users, _presence);
    ServeConfiguration(_game);
    ServeSpaces(_game, _presence);
    ServePositions(_game, _presence, _rooms);
    ServeMap(_game, _presence);
    ServeBoard(_game, _presence);
    ServeStars(_game, _users, _presence);
    ServeBubbles(_game, _presence);
    ServeStage(_game, _users, _presence, _voiceChannels, _rooms);
    ServeMoods(_game, _users, _presence);
    ServeDoNotDisturb(_game, _presence);
    ServeTents(_game, _presence);
    ServePitch(_game, _presence, _loop, _voiceChannels, _rooms);
    _residents.Start();

    ClientSettings settings(_folder);
    settings.Set("dev_host", HOST);
    _voiceAppId = settings.SetSecret("voice_app_id", std::string(32, 'x'));
    // Made here and not in the initializer list, because it needs the application id from the
    // settings.
    _relay = std::make_unique<VoiceRelay>(_loop, _voiceAppId);
    ServeVoice(_game, *_relay, _voiceChannels, options.voiceTokenSeconds);
    // The port comes from the relay itself, which has to exist by now.
    settings.Set("voice_relay", fmt::format("{}:{}", HOST, _relay->Port()));
    settings.Set("trusted_certificate_file", _web.CertificateFile());
    ServeObjectStorage(_web, settings, options.storageDir, _folder);
    ServeWebhooks(_web, settings);
    ServeStatusReports(_web, settings);
    ServeModeration(_web, _users);
    ServeStarApplications(_web);
    ServeLoginService(_web, settings, _users, fmt::format("{}:{}", HOST, _game.Port()), options.smsCode);
    // After all the calls that are handed `settings`, so that the file holds what they add.
    settings.Write();

    // Ahead of the web server, whose requests wait for this thread.
    _loop.Start();
    _web.Start();
}

Sandbox::~Sandbox() {
    // Goes first, so that no client starting now picks up the settings of a sandbox that is
    // shutting down.
    _folder.Remove(ClientSettings::FILE_NAME);
    // Before the loop: a web request may be waiting in `Loop::Call`, and with the loop stopped
    // neither it nor this `Stop` would return.
    _web.Stop();
    // `_loop` is declared ahead of the servers and so destroyed after them. Stopped here, its
    // thread cannot run a handler on members already gone.
    _loop.Stop();
}

std::vector<WebRequest> Sandbox::Accepted(const std::string& pathPrefix) {
    // The lambda returns a copy, so the filtering below can run on the caller's thread while the
    // server adds more requests.
    auto requests = _loop.Call([&] { return _web.Accepted(); });
    std::erase_if(requests, [&](const WebRequest& request) { return !request.path.starts_with(pathPrefix); });
    return requests;
}

std::string Sandbox::IssuePassport(const msg::basePlayer& profile) {
    return _loop.Call([&] { return _users.IssuePassport(_users.Add(profile)); });
}

std::string Sandbox::SentCode(const std::string& phone) {
    return _loop.Call([&] {
        const auto code = _users.sentCodes.find(phone);
        return code == _users.sentCodes.end() ? std::string() : code->second;
    });
}

void Sandbox::Befriend(const std::string& uid, const std::string& otherUid) {
    _loop.Call([&] { _users.Befriend(KnownUser(uid), KnownUser(otherUid)); });
}

void Sandbox::SendNotice(const Notice& notice, const std::string& uid) {
    _loop.Call([&] {
        // Qualified, because the plain name would find this member function. `OnlineUser` throws
        // inside the call, and the exception reaches the caller through the future.
        if (!uid.empty()) return sandbox::SendNotice(OnlineUser(uid), notice);
        for (const auto& [_, user] : _users.All()) sandbox::SendNotice(user, notice);
    });
}

void Sandbox::GrantPrivilege(const std::string& uid) {
    _loop.Call([&] { sandbox::GrantPrivilege(KnownUser(uid)); });
}

void Sandbox::Drop(const std::string& uid) {
    // The user is looked up and dropped in one piece of work, so they cannot go offline in
    // between.
    _loop.Call([&] { _game.Drop(uid.empty() ? nullptr : &OnlineUser(uid)); });
}

void Sandbox::Restore() {
    // Called directly, as the web server guards its cuts with its own lock; the game server has
    // none and needs the loop.
    _web.Restore();
    _loop.Call([&] { _game.Restore(); });
}

int Sandbox::CutsMade() {
    return _web.CutsMade() + _loop.Call([&] { return _game.CutsMade(); });
}

void Sandbox::WalkResidents(int steps) {
    _loop.Call([&] {
        for (int step = 0; step < steps; ++step) _residents.Walk();
    });
}

std::string Sandbox::IssueVoiceToken(const std::string& channel, std::uint32_t voiceId, int seconds) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // An absolute time in whole seconds since the epoch: at 1000.9 s, a token for 600 s expires at
    // 1600.
    const auto expiry = std::chrono::duration_cast<std::chrono::seconds>(now).count() + seconds;
    return _loop.Call([&] { return _relay->IssueToken(channel, voiceId, expiry); });
}

std::map<std::uint32_t, int> Sandbox::VoiceMembers(const std::string& channel) {
    return _loop.Call([&] { return _relay->Members(channel); });
}

std::vector<std::string> Sandbox::RoomOf(const std::string& uid) {
    return _loop.Call([&] { return _rooms.RoomOf(uid); });
}

// Has to run on the loop's thread, since `force-status` goes straight to the game server; the
// operations that use `Call` then run in place. A missing field that is read with `at`, or an
// unknown name, throws to the control socket.
void Sandbox::Execute(const nlohmann::json& command) {
    const std::string name = command.at("name");
    const std::string uid = command.value("uid", "");
    const std::string text = command.value("text", "");
    if (name == "notice") return SendNotice({text, command.at("form"), command.at("seconds")}, uid);
    if (name == "privilege") return GrantPrivilege(uid);
    if (name == "force-status") return _game.ForceStatus(MessageId(command.at("reply")), {command.at("code"), text});
    if (name == "drop") return Drop(uid);
    throw std::invalid_argument("there is no command " + name);
}

User& Sandbox::KnownUser(const std::string& uid) {
    User* user = _users.Find(uid);
    if (!user) throw std::invalid_argument("there is no user " + uid);
    return *user;
}

User& Sandbox::OnlineUser(const std::string& uid) {
    User& user = KnownUser(uid);
    if (!user.IsOnline()) throw std::invalid_argument(uid + " is not online");
    return user;
}

}  // namespace vantoro::sandbox
