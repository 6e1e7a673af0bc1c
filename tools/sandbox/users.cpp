/*
 * Holds the users in one map by uid and mirrors the lasting part of it to a JSON file. The
 * constructor loads that file; afterwards the methods that add users, change friends or issue
 * login tokens rewrite it whole, while passports stay in memory. The finders return pointers into
 * the map, or null, and map nodes do not move, so those stay good as others are added. Callers
 * that change a profile or account themselves must save afterwards.
 */
#include "sandbox/users.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

#include "sandbox/connection.h"

namespace vantoro::sandbox {
namespace {

constexpr char USERS_FILE[] = "users.json";
/// Of the uids that the sandbox gives; those of tests may be anything.
constexpr int FIRST_UID = 10001;
/// Every user has an id of the voice service besides.
constexpr int FIRST_VOICE_ID = 1001;
/// Above those of the simulated residents.
constexpr int FIRST_RESIDENT_NUMBER = 2001;

std::string RandomHex() {
    // Each draw is 32 bits and padded to 8 digits, so the text is 32 digits long.
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

void User::Send(const IMessage& message) const {
    if (connection) connection->Send(message);
}

Users::Users(const StateFolder& folder) : _folder(folder) {
    Load();
}

User& Users::Add(const msg::basePlayer& profile) {
    const auto [place, isNew] = _users.try_emplace(profile.uid(), User{.profile = profile});
    if (isNew) {
        GiveNumbers(place->second);
        Save();
    }
    return place->second;
}

User& Users::AddAccount(Account account) {
    // Takes the lowest free uid: with 10001 and 10003 known, the next is 10002.
    int uid = FIRST_UID;
    while (_users.contains(std::to_string(uid))) ++uid;
    msg::basePlayer profile;
    profile.set_uid(std::to_string(uid));
    User& user =
        _users.try_emplace(profile.uid(), User{.profile = profile, .account = std::move(account)}).first->second;
    GiveNumbers(user);
    Save();
    return user;
}

// Each number is one above the highest in use: voice ids 1001 and 1004 lead to 1005, and with none
// given yet, 0 + 1 loses to the start of 1001. A number that the user already has is kept.
bool Users::GiveNumbers(User& user) {
    msg::basePlayer& profile = user.profile;
    if (profile.voiceid() != 0 && profile.idcard() != 0) return false;
    int voiceId = FIRST_VOICE_ID, residentNumber = FIRST_RESIDENT_NUMBER;
    for (const auto& [_, other] : _users) {
        voiceId = std::max(voiceId, other.profile.voiceid() + 1);
        residentNumber = std::max(residentNumber, other.profile.idcard() + 1);
    }
    if (profile.voiceid() == 0) profile.set_voiceid(voiceId);
    if (profile.idcard() == 0) profile.set_idcard(residentNumber);
    return true;
}

// Not saved, so after a restart nobody has a passport until the next login.
std::string Users::IssuePassport(User& user) {
    return user.passport = RandomHex();
}

std::string Users::IssueToken(User& user) {
    user.account.token = RandomHex();
    Save();
    return user.account.token;
}

void Users::Befriend(User& one, User& other) {
    const std::int64_t now = std::time(nullptr);
    one.friends[other.Uid()] = now;
    other.friends[one.Uid()] = now;
    Save();
}

void Users::Unfriend(User& one, User& other) {
    one.friends.erase(other.Uid());
    other.friends.erase(one.Uid());
    Save();
}

User* Users::Find(const std::string& uid) {
    const auto found = _users.find(uid);
    return found == _users.end() ? nullptr : &found->second;
}

User* Users::FindByPassport(const std::string& passport) {
    // Users who have not logged in hold an empty passport, which an empty argument would match.
    if (passport.empty()) return nullptr;
    for (auto& [uid, user] : _users) {
        if (user.passport == passport) return &user;
    }
    return nullptr;
}

User* Users::FindByToken(const std::string& token) {
    if (token.empty()) return nullptr;
    for (auto& [uid, user] : _users) {
        if (user.account.token == token) return &user;
    }
    return nullptr;
}

User* Users::FindByPhone(const std::string& phone) {
    // Guests have no phone, so an empty one would find the first of them.
    if (phone.empty()) return nullptr;
    for (auto& [uid, user] : _users) {
        if (user.account.phone == phone) return &user;
    }
    return nullptr;
}

void Users::Save() const {
    auto all = nlohmann::json::array();
    for (const auto& [uid, user] : _users) {
        std::string profile;
        (void)google::protobuf::util::MessageToJsonString(user.profile, &profile);
        all.push_back({{"profile", nlohmann::json::parse(profile)},
                       {"phone", user.account.phone},
                       {"token", user.account.token},
                       {"verified", user.account.verified},
                       {"hasPlayer", user.account.hasPlayer},
                       {"friends", user.friends}});
    }
    _folder.Write(USERS_FILE, all.dump(2) + "\n");
}

void Users::Load() {
    // With exceptions off, a missing or malformed file gives a discarded value, which is no array,
    // so the sandbox starts without users.
    const auto all = nlohmann::json::parse(std::ifstream(_folder / USERS_FILE), nullptr, false);
    if (!all.is_array()) return;
    for (const auto& kept : all) {
        User user;
        try {
            if (!google::protobuf::util::JsonStringToMessage(kept.at("profile").dump(), &user.profile).ok()) continue;
            // A missing member takes its default, but one of the wrong type throws, and the entry
            // is skipped.
            user.account = {.phone = kept.value("phone", ""),
                            .token = kept.value("token", ""),
                            .verified = kept.value("verified", false),
                            .hasPlayer = kept.value("hasPlayer", false)};
            user.friends = kept.value("friends", std::map<std::string, std::int64_t>{});
        } catch (const nlohmann::json::exception&) {
            continue;  // a damaged entry; the rest are still good
        }
        _users.try_emplace(user.Uid(), std::move(user));
    }
    // Accounts kept before resident numbers were given get theirs now, in the order of their uids.
    bool given = false;
    // GiveNumbers stands first because `||` would skip it once `given` is true, leaving later
    // users without numbers.
    for (auto& [_, user] : _users) given = GiveNumbers(user) || given;
    if (given) Save();
}

}  // namespace vantoro::sandbox
