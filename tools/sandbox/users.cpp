#include "sandbox/users.h"

#include <random>

#include <fmt/format.h>

#include "sandbox/connection.h"

namespace vantoro::sandbox {

void User::Send(const IMessage& message) const {
    if (connection) connection->Send(message);
}

User& Users::Add(const msg::basePlayer& profile) {
    return _users.try_emplace(profile.uid(), User{.profile = profile}).first->second;
}

std::string Users::IssuePassport(User& user) {
    std::random_device random;
    user.passport = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    return user.passport;
}

User* Users::Find(const std::string& uid) {
    const auto found = _users.find(uid);
    return found == _users.end() ? nullptr : &found->second;
}

User* Users::FindByPassport(const std::string& passport) {
    if (passport.empty()) return nullptr;
    for (auto& [uid, user] : _users) {
        if (user.passport == passport) return &user;
    }
    return nullptr;
}

}  // namespace vantoro::sandbox
