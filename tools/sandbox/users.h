#pragma once

#include <map>
#include <string>

#include "protocol/proto.h"

namespace vantoro::sandbox {

class Connection;

/// Someone the sandbox knows, connected or not.
struct User {
    const std::string& Uid() const { return profile.uid(); }
    bool IsOnline() const { return connection != nullptr; }
    /// Does nothing while the user is offline.
    void Send(const IMessage& message) const;

    msg::basePlayer profile;
    bool privileged = false;
    /// Of the latest login.
    std::string passport;
    /// Kept up to date by the game server.
    Connection* connection = nullptr;
};

/// All users. A reference to one lasts as long as the sandbox. Loop thread only.
class Users {
public:
    /// A user who is known already stays as they are.
    User& Add(const msg::basePlayer& profile);
    /// A random passport for the game server, which voids the user's earlier one.
    std::string IssuePassport(User& user);

    User* Find(const std::string& uid);
    User* FindByPassport(const std::string& passport);
    /// By uid.
    std::map<std::string, User>& All() { return _users; }

private:
    std::map<std::string, User> _users;
};

}  // namespace vantoro::sandbox
