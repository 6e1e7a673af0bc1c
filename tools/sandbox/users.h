#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "protocol/proto.h"
#include "sandbox/state_folder.h"

namespace vantoro::sandbox {

class Connection;

/// What the login service knows of a user.
struct Account {
    /// 11 digits; empty for a guest.
    std::string phone;
    /// Of the latest login: the client signs in with it on its next launch.
    std::string token;
    /// The user has passed the real-name check.
    bool verified = false;
    /// The user has made an avatar.
    bool hasPlayer = false;
};

/// Someone the sandbox knows, connected or not.
struct User {
    const std::string& Uid() const { return profile.uid(); }
    bool IsOnline() const { return connection != nullptr; }
    /// Does nothing while the user is offline.
    void Send(const IMessage& message) const;

    msg::basePlayer profile;
    Account account;
    /// By uid: Unix seconds at which the friendship began.
    std::map<std::string, std::int64_t> friends;
    bool privileged = false;
    /// Do-not-disturb; not kept across runs.
    bool leaveMeAlone = false;
    /// Of the latest login.
    std::string passport;
    /// Kept up to date by the game server.
    Connection* connection = nullptr;
};

/// All users. The state folder keeps their profiles, accounts and friends across runs; `Save` after a change. A
/// reference to one lasts as long as the sandbox. Loop thread only.
class Users {
public:
    explicit Users(const StateFolder& folder);

    /// A user who is known already stays as they are.
    User& Add(const msg::basePlayer& profile);
    /// A user with a new uid and no avatar yet.
    User& AddAccount(Account account);
    /// A random passport for the game server, which voids the user's earlier one.
    std::string IssuePassport(User& user);
    /// A random login token, which voids the user's earlier one.
    std::string IssueToken(User& user);
    /// Both ways.
    void Befriend(User& one, User& other);
    void Unfriend(User& one, User& other);
    void Save() const;

    User* Find(const std::string& uid);
    User* FindByPassport(const std::string& passport);
    User* FindByToken(const std::string& token);
    User* FindByPhone(const std::string& phone);
    /// By uid.
    std::map<std::string, User>& All() { return _users; }

    /// By the 11 digits of a phone number: the SMS code last sent there and not yet used. Not kept across runs.
    std::map<std::string, std::string> sentCodes;

private:
    void Load();
    /// An id of the voice service and a resident number, each unique among the users, for a user who lacks one.
    /// Whether it gave any.
    bool GiveNumbers(User& user);

    const StateFolder& _folder;
    std::map<std::string, User> _users;
};

}  // namespace vantoro::sandbox
