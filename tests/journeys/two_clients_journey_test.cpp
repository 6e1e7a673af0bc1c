/*
 * One test body serves two processes. The first hosts the sandbox server and watches; it starts
 * its own executable again with WALKER_ROLE set, which sends the second process into Walk. Both
 * sign in to that one server and enter the same square, and the watcher judges the walker by the
 * avatar that its own client shows. They keep in step through files in a shared folder: the walker
 * leaves "arrived", then "stopped" with its position, and waits until the watcher leaves "done".
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <sys/wait.h>

#include "engine/io/files.h"
#include "engine/ui/screen.h"
#include "journeys/real_content.h"
#include "sandbox/sandbox.h"
#include "session/launch/scene_state_tool.h"
#include "support/client_test.h"
#include "support/travel.h"
#include "world/components/character_ani_com.h"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

constexpr char WATCHER[] = "watcher";
constexpr int LEO = 104;
/// Set for the second process, which is the walker: the game server's port, its passport and the folder where the two
/// leave each other notes.
constexpr char WALKER_ROLE[] = "VANTORO_SECOND_CLIENT";

// A file that cannot be read gives an empty text, so failure messages can quote the walker's log
// even if there is none yet.
std::string Text(const fs::path& file) {
    const auto bytes = files::Read(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

/// Two clients in real windows, each in a process of its own, in the spring square of one sandbox. The test's own
/// process watches; the second one, the same test run again, walks by the stick.
class TwoClientsJourney : public ClientTest {
protected:
    TwoClientsJourney() : ClientTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
    }

    /// Signs in as the login would, with a passport that the server gave.
    void SignIn(const std::string& uid, int port, const std::string& passport) {
        AccountManager::Instance().AccountInfo.set_uid(uid);
        msg::MsgConnectReq handshake;
        handshake.set_sign(passport);
        bool welcomed = false;
        // The handshake goes out only in answer to NetReceiveSignEvent, so both handlers must be
        // in place before Contect2Server opens the connection.
        Root().Event->Subscribe<NetReceiveSignEvent>(&scope, [handshake] { Vantoro::Init().Net->Send(handshake); });
        Root().Net->Listen<msg::MsgConnectResp>(&scope, [&welcomed] { welcomed = true; });
        AppConst::ChangeNetAddr(sandbox::Sandbox::HOST, port);
        Root().Net->Contect2Server(nullptr);
        ASSERT_TRUE(WaitFor([&] { return welcomed; }));
    }

    void EnterTheSquare() {
        SceneStateTool::MsgEnterScenceReq(SQUARE);
        ASSERT_TRUE(AwaitArrival(SQUARE)) << GameSpaceInfo::Instance().GetCurrentSceneCode();
        Advance(0.5f);
        // Errors logged on the way in are taken here, and any that is not about an unknown
        // behaviour fails the test.
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, HasSubstr("unknown behaviour"));
    }

    static fs::path Note(const fs::path& notes, const char* name) { return notes / name; }

    /// The second process.
    void Walk(const std::string& role);

    Scope scope;
};

// The role is split at blanks in the order in which the watcher wrote it: "4000 pass /tmp/notes"
// gives port 4000, passport "pass" and folder "/tmp/notes". None of the three may hold a blank
// itself.
void TwoClientsJourney::Walk(const std::string& role) {
    std::istringstream words(role);
    int port = 0;
    std::string passport;
    fs::path notes;
    words >> port >> passport >> notes;
    SignIn(WALKER, port, passport);
    EnterTheSquare();
    // The note is empty because its existence is the message. It must follow the arrival, since
    // the watcher takes its starting position once it sees both the note and the avatar.
    files::Replace(Note(notes, "arrived"), "");

    // Up the screen and to the left, by a finger on the lower half of the screen.
    const Vec2 finger = screen::Size() * Vec2(0.5f, 0.25f);
    user.Press(finger);
    // Eight equal steps take the finger out to a quarter of the screen's width along the given
    // way. On a screen 800 wide the last step is 200 long, which ends 100 to the left and 170 up.
    for (int i = 1; i <= 8; ++i) user.MoveTo(finger + Vec2(-0.5f, 0.85f) * (screen::Size().x * 0.25f * i / 8));
    Advance(0.8f);
    Screenshot("two_clients_walker_walking");
    Advance(0.8f);
    user.Release();
    Advance(0.5f);
    const Vec3 stopped = Root().EcsWorld->GetPlayerEntity()->GetSceneObject().Position();
    // Written only after the release and a further half second, so that the avatar has come to
    // rest. The watcher reads x first and then z.
    files::Replace(Note(notes, "stopped"), fmt::format("{} {}", stopped.x, stopped.z));
    // The walker stays in the square until the watcher is done, because its avatar is still being
    // looked at after the "stopped" note.
    ASSERT_TRUE(AdvanceUntil([&] { return fs::exists(Note(notes, "done")); }));
}

TEST_F(TwoClientsJourney, OneWalksByTheStickAndTheOtherSeesItArriveWalking) {
    // This branch comes before the sandbox is made, so the second process never starts a server of
    // its own.
    if (const char* role = std::getenv(WALKER_ROLE)) return Walk(role);

    sandbox::Sandbox server{{.stateDir = folder / "sandbox", .residents = 0}};
    const auto welcomed = ShakeHands(server, WATCHER, scope, MEI);
    ASSERT_TRUE(WaitFor([&] { return *welcomed; }));
    EnterTheSquare();

    msg::basePlayer walker;
    walker.set_uid(WALKER);
    walker.set_nickname("小走");
    walker.set_model(LEO);
    const fs::path notes = folder / "notes";
    fs::create_directories(notes);
    const auto* test = UnitTest::GetInstance()->current_test_info();
    // The path uses this process's id, because /proc/self would mean the shell that popen starts.
    // With exec the test takes the shell's place, so pclose reports how the test itself ended. The
    // filter picks out just this test.
    const auto command = fmt::format("{}='{} {} {}' exec /proc/{}/exe --gtest_filter='{}.{}' >'{}' 2>&1", WALKER_ROLE,
                                     server.GamePort(), server.IssuePassport(walker), notes.string(), getpid(),
                                     test->test_suite_name(), test->name(), (notes / "walker.log").string());
    FILE* second = popen(command.c_str(), "r");
    ASSERT_TRUE(second);
    const auto walkerLog = [&] { return Text(notes / "walker.log"); };
    const auto avatar = [] { return Root().EcsWorld->GetEntityByNetID(WALKER); };

    // The note comes through the file system and the avatar through the server, so either may be
    // first; both are needed before the position can be read.
    ASSERT_TRUE(AdvanceUntil([&] { return avatar() && fs::exists(Note(notes, "arrived")); })) << walkerLog();
    const Vec3 start = avatar()->GetSceneObject().Position();
    ASSERT_TRUE(AdvanceUntil([&] { return glm::distance(avatar()->GetSceneObject().Position(), start) > 1.5f; }))
        << walkerLog();
    EXPECT_EQ(avatar()->GetComponent<CharacterAniCom>()->AniState(), CharacterAnimEnum::run) << "seen walking";
    Screenshot("two_clients_watcher_sees_walking");

    ASSERT_TRUE(AdvanceUntil([&] { return fs::exists(Note(notes, "stopped")); })) << walkerLog();
    std::istringstream stoppedAt(Text(Note(notes, "stopped")));
    Vec3 stopped{0};
    stoppedAt >> stopped.x >> stopped.z;
    // Only x and z are compared, as the note carries no height. Being near the place is not
    // enough: the avatar must also have gone from running to idle.
    const auto standsWhereItStopped = [&] {
        const Vec3 at = avatar()->GetSceneObject().Position();
        return glm::distance(Vec2(at.x, at.z), Vec2(stopped.x, stopped.z)) < 0.2f &&
               avatar()->GetComponent<CharacterAniCom>()->AniState() == CharacterAnimEnum::idle;
    };
    ASSERT_TRUE(AdvanceUntil(standsWhereItStopped)) << avatar()->GetSceneObject().Position().x;
    EXPECT_GT(stopped.z, start.z + 3) << "it went up the screen";
    EXPECT_LT(stopped.x, start.x - 1) << "and to the left";
    Screenshot("two_clients_watcher_sees_it_stopped");

    files::Replace(Note(notes, "done"), "");
    // pclose waits for the second process to end, so "done" has to be written first; otherwise
    // each would be waiting for the other. The exit status has a meaning only if WIFEXITED holds.
    const int status = pclose(second);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << walkerLog();
}

}  // namespace
}  // namespace vantoro
