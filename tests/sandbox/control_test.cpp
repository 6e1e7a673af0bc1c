/*
 * Tests the controls of a running sandbox, both as calls on the Sandbox object and as commands of
 * the separate program. Run points that program at the state directory of the test's own sandbox,
 * so a command acts on the clients signed in here. The last test instead starts whole sandboxes in
 * a folder of their own and ends them with signals.
 */
#include <csignal>
#include <cstdio>
#include <fstream>

#include "sandbox/sandbox_test.h"
#include "support/folders.h"

namespace vantoro::sandbox {
namespace {

namespace fs = std::filesystem;

class ControlTest : public SandboxTest {
protected:
    // The shell splits this line, so both paths stand in single quotes; arguments go in as they
    // are and must bring their own quotes.
    static std::string CommandLine(const fs::path& folder, const std::string& arguments = {}) {
        return fmt::format("'{}/bin/vantoro-sandbox' {} --state-dir '{}'", BuildFolder().string(), arguments,
                           folder.string());
    }

    /// Runs the program against this test's sandbox, and returns its exit status.
    int Run(const std::string& arguments) { return WEXITSTATUS(std::system(CommandLine(stateDir, arguments).c_str())); }
};

TEST_F(ControlTest, NoticeReachesOneUserOrAll) {
    GameClient ann = SignIn("ann"), bob = SignIn("bob");
    ASSERT_EQ(Run("notice '今晚 演出' --form marquee --seconds 90 --to ann"), 0);
    const auto notice = ann.Next<msg::MsgNoticePush>();
    EXPECT_EQ(notice.triggerstring(), "今晚 演出");
    EXPECT_EQ(notice.conf().duration(), 4);
    EXPECT_EQ(notice.conf().interval(), 90);
    EXPECT_NEAR(notice.conf().showtimes(), std::time(nullptr), 60);

    sandbox.SendNotice({"all"});
    // Had the first notice gone to bob as well, his next one would carry that text and not this.
    for (GameClient* client : {&ann, &bob}) EXPECT_EQ(client->Next<msg::MsgNoticePush>().triggerstring(), "all");
}

TEST_F(ControlTest, PrivilegeIsPushedAtOnceAndAfterLaterHandshakes) {
    GameClient ann = SignIn("ann");
    ASSERT_EQ(Run("privilege ann"), 0);
    EXPECT_TRUE(ann.Next<msg::MsgServerPush>().superclient());
    ann.Ask<msg::MsgConnectResp>(Signed<msg::MsgConnectReq>(Passport("ann")));
    EXPECT_TRUE(ann.Next<msg::MsgServerPush>().superclient());
}

TEST_F(ControlTest, ForcedStatusHitsOneReplyAndItsRequestHasNoEffect) {
    GameClient ann = SignIn("ann");
    ASSERT_EQ(Run("force-status MsgChangeBGResp 401"), 0);
    // A reply of another type neither gets the forced status nor uses it up.
    EXPECT_EQ(ann.Ask<msg::MsgReportResp>(msg::MsgReportReq()).codemsg().code(), 200);
    EXPECT_EQ(Probe(ann), 401);
    EXPECT_EQ(Probe(ann), 200);

    sandbox.ForceStatus<msg::MsgConnectResp>({4001});
    GameClient bob(sandbox.GamePort());
    EXPECT_EQ(bob.Ask<msg::MsgConnectResp>(Signed<msg::MsgConnectReq>(Passport("bob"))).codemsg().code(), 4001);
    // The forced 4001 kept the handshake from taking effect.
    EXPECT_EQ(Probe(bob), NO_HANDSHAKE.code);
}

TEST_F(ControlTest, DropEndsOneConnectionOrAll) {
    GameClient ann = SignIn("ann"), bob = SignIn("bob");
    ASSERT_EQ(Run("drop ann"), 0);
    EXPECT_TRUE(ann.Ends());
    EXPECT_EQ(Probe(bob), 200);
    sandbox.Drop();
    EXPECT_TRUE(bob.Ends());
}

TEST_F(ControlTest, MistakesFailAndLeaveTheSandboxRunning) {
    // Has a passport but no connection, unlike nobody, who has neither.
    Passport("offline");
    for (const auto* mistake : {"privilege nobody", "drop offline", "force-status MsgPosPush 4001",
                                "force-status Odd 1", "" /* a second sandbox in the folder */}) {
        EXPECT_EQ(Run(mistake), 1) << mistake;
    }
    EXPECT_EQ(Run("drop"), 0);
    EXPECT_TRUE(fs::exists(sandbox.SettingsFile()));
}

TEST_F(ControlTest, ProgramWritesPrivateSettingsAndCleansUpOnASignal) {
    const fs::path own = folder / "own";
    // Killed first, so that the second run finds the files of the first.
    for (const int signal : {SIGKILL, SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // The shell prints its process id and exec keeps that id for the program, so the signal
        // reaches the sandbox itself.
        FILE* output = popen(("echo $$; exec " + CommandLine(own)).c_str(), "r");
        int process = 0;
        // The text after the number makes the read wait for the program's own first output; %*s
        // stores nothing, so the result is 1.
        ASSERT_EQ(std::fscanf(output, "%d sandbox: game server on %*s", &process), 1);

        std::ifstream settings(own / "settings.json");
        EXPECT_THAT(std::string(std::istreambuf_iterator(settings), {}), HasSubstr(R"("dev_host": "127.0.0.1")"));
        EXPECT_EQ(fs::status(own / "settings.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);

        kill(process, signal);
        // SIGKILL cannot be caught, so the program ends with a failure status and leaves its
        // settings and socket behind. After the other two signals it ends with 0 and both are
        // gone.
        EXPECT_EQ(pclose(output) == 0, signal != SIGKILL);
        EXPECT_EQ(fs::exists(own / "settings.json"), signal == SIGKILL);
        EXPECT_EQ(std::ranges::any_of(fs::directory_iterator(own), [](const auto& file) { return file.is_socket(); }),
                  signal == SIGKILL);
    }
}

}  // namespace
}  // namespace vantoro::sandbox
