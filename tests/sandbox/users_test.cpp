/*
 * Checks that accounts get distinct resident numbers and keep them when the sandbox starts again
 * on the same state folder. Numbers are read from the profile in the handshake's reply, for three
 * accounts written to the file beforehand and one that is new.
 */
#include <fstream>

#include "sandbox/sandbox_test.h"

namespace vantoro::sandbox {
namespace {

/// A sandbox that stops and starts again on one state folder.
class UsersTest : public Test {
protected:
    void Start() {
        // The old sandbox is gone before the next is built, so two never hold the folder at once.
        sandbox.reset();
        sandbox.emplace(Options{.stateDir = state});
    }

    /// As the handshake gives it.
    msg::basePlayer Profile(const std::string& uid) {
        msg::basePlayer profile;
        profile.set_uid(uid);
        msg::MsgConnectReq connect;
        connect.set_sign(sandbox->IssuePassport(profile));
        GameClient client(sandbox->GamePort());
        return client.Ask<msg::MsgConnectResp>(connect).player();
    }

    std::map<std::string, int> ResidentNumbers() {
        std::map<std::string, int> numbers;
        for (const char* uid : {"10001", "10002", "10003", "ann"}) numbers[uid] = Profile(uid).idcard();
        return numbers;
    }

    TempFolder folder;
    const std::filesystem::path state = folder / "state";
    // Declared last and so destroyed first, while the folder still exists.
    std::optional<Sandbox> sandbox;
};

TEST_F(UsersTest, EveryAccountHasAResidentNumberOfItsOwnAndKeepsIt) {
    // Two accounts kept from before numbers were given, and one with a number.
    std::filesystem::create_directories(state);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // sandbox starts.
    std::ofstream(state / "users.json") << R"([
        {"profile": {"uid": "10001", "nickname": "阿一", "voiceid": 1001}, "phone": "13800000001"},
        {"profile": {"uid": "10002", "voiceid": 1002}, "phone": "13800000002"},
        {"profile": {"uid": "10003", "idcard": 2005, "voiceid": 1003}, "phone": "13800000003"}
    ])";
    Start();
    const auto numbers = ResidentNumbers();  // "ann" is new
    std::set<int> distinct;
    for (const auto& [uid, number] : numbers) {
        EXPECT_GT(number, 0) << uid;
        distinct.insert(number);
    }
    EXPECT_EQ(distinct.size(), numbers.size());
    EXPECT_EQ(numbers.at("10003"), 2005);
    EXPECT_EQ(Profile("10001").nickname(), "阿一");

    Start();
    // Ann's number was first given during the previous run, so it too must have been stored.
    EXPECT_EQ(ResidentNumbers(), numbers);
}

}  // namespace
}  // namespace vantoro::sandbox
