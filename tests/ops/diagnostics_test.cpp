/*
 * Runs the client headless against a local web server and checks its log files, their upload, the
 * webhook messages and the status reports. The fixture fixes clock, time zone, addresses and keys
 * before a test launches the client, so file names and headers are predictable. Log lines queue in
 * memory and reach the file in batches, on an upload or at quit. Messages and reports may arrive
 * after the call returns, so tests wait for the request or the error.
 */
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/device/activity.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "framework/core/settings.h"
#include "ops/diagnostics/local_log_mgr.h"
#include "support/client_test.h"
#include "support/web_server.h"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

const std::string HOOKS = "/open-apis/bot/v2/hook/";
const std::string FEEDBACK_LOGS = "/Logs/1.2.8111/RELEASE/Bugly/";

/// Launched eight hours east of UTC, at a moment that names this launch's file 1000000.txt.
class DiagnosticsTest : public ClientTest {
protected:
    DiagnosticsTest() : ClientTest(Content::Real, Mode::Headless, Start::ByTheTest) {
        // POSIX offsets count westward, so -8 is eight hours ahead of UTC.
        setenv("TZ", "EAST-8", 1);
        tzset();
        // 971200 seconds in UTC is 1000000 in local time, which the log header shows as 1970-01-12
        // 13:46:40.
        WallClock::Set(WallClock::TimePoint(std::chrono::seconds(1'000'000 - 8 * 3600)));
        auto& settings = Settings::Instance();
        settings.storageUrl = settings.webhookUrl = settings.webApiUrl = server.Url("");
        settings.trustedCertificateFile = server.CertificateFile();
        settings.storageRegion = "north-1";
        // The keys and tokens share one word, so a single substring search finds a leak of
        // whichever it is.
        settings.storageKeyId = "SECRET-id";
        settings.storageSecretKey = "SECRET-key";
        settings.webhookDevToken = "SECRET-dev";
        settings.webhookReportToken = "SECRET-report";
        settings.webhookFeedbackToken = "SECRET-feedback";
    }

    // The files must exist before the launch, which cleans up. Each holds its own name, so an
    // uploaded body shows its source.
    void LaunchWithLogs(const std::vector<std::string>& names) {
        for (const auto& name : names) files::Replace(logs / name, "from " + name);
        Launch();
    }
    static void SignIn(const std::string& uid) {
        Root().GetSignedInUser = [uid] { return Vantoro::SignedInUser{.uid = uid}; };
    }
    std::vector<std::string> LogNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(logs)) names.push_back(entry.path().filename());
        return names;
    }
    std::string Written() const { return files::Read(logs / "1000000.txt").value(); }
    WebServer::Received AwaitRequest(std::size_t index) {
        EXPECT_TRUE(WaitFor([&] { return server.Requests().size() > index; }));
        return server.Requests().at(index);
    }
    // Returns the first batch that is not empty; errors logged later need another call.
    std::vector<std::string> AwaitErrors() {
        std::vector<std::string> errors;
        EXPECT_TRUE(WaitFor([&] { return !(errors = log.TakeErrors()).empty(); }));
        return errors;
    }

    const fs::path logs = options.dataFolder / "LocalLog";
    WebServer server;
};

TEST_F(DiagnosticsTest, LaunchDeletesLogsOlderThanADay) {
    // The limit is 1000000 - 86400 = 913600: a log exactly a day old stays and one a second older
    // goes.
    LaunchWithLogs({"913599.txt", "913600.txt", "12.old.txt", "notes.txt"});
    EXPECT_THAT(LogNames(), UnorderedElementsAre("913600.txt", "notes.txt", "1000000.txt"));
}

TEST_F(DiagnosticsTest, EntriesAreWrittenInThirtiesAndAtQuit) {
    Launch();
    while (Written().empty()) console::Log("filler");
    EXPECT_THAT(Written(), StartsWith("Log：日志记录时间：1970-01-12 13:46:40，版本：1.2.8_111,打包类型：RELEASE\n"));

    // The loop stopped right after a write, so the queue is empty: 29 entries leave the file alone
    // and the thirtieth writes them all.
    const auto before = Written();
    for (int i = 0; i < 29; ++i) console::Log("waits");
    EXPECT_EQ(Written(), before);
    console::Warn("thirtieth");
    EXPECT_THAT(Written(), EndsWith("Log：waits\nWarning：thirtieth\n"));

    // These are too few entries for a batch, so it is Quit that brings them to the file.
    console::Guard("a hook", [] { throw std::runtime_error("thrown"); });
    console::Error("plain");
    log.TakeErrors();
    Quit();
    EXPECT_THAT(Written(), ContainsRegex("Exception：thrown\na hook\nError：plain\n([^\n]*0x[^\n]*\n)+\nLog："));
}

TEST_F(DiagnosticsTest, LinesOfOtherThreadsArriveWholeAndInOrder) {
    Launch();
    {
        // Leaving the block joins the threads, so all 300 lines are logged before Quit.
        std::vector<std::jthread> threads;
        for (const char name : {'a', 'b', 'c'}) {
            threads.emplace_back([name] {
                for (int i = 0; i < 100; ++i) console::Log(fmt::format("{} {}", name, i));
            });
        }
        Root().localLogMgr->SendLogInfoForServer(false, LogFileType::NetError);
    }
    log.TakeErrors();
    Quit();
    const auto written = Written();
    for (const char name : {'a', 'b', 'c'}) {
        std::size_t place = 0;
        // Each search starts at the previous match, so the lines must come in order and may share
        // a newline. Once one is missing, `place` stays npos, so one check after the loop is
        // enough.
        for (int i = 0; i < 100; ++i) place = written.find(fmt::format("\nLog：{} {}\n", name, i), place);
        EXPECT_NE(place, written.npos) << name;
    }
}

TEST_F(DiagnosticsTest, UploadSendsTheTwoNewestAndDeletesOnlyTheEarlierOne) {
    for (const auto* name : {"1001_1000000.txt", "1001_999999.txt"}) server.On(FEEDBACK_LOGS + name, {});
    server.On(HOOKS + "SECRET-dev", {});
    LaunchWithLogs({"999998.txt", "999999.txt", "notes.txt"});
    SignIn("1001");
    console::Log("still queued");
    // With true the uploads are over when the call returns, so the folder can be checked without
    // waiting.
    Root().localLogMgr->SendLogInfoForServer(true, LogFileType::Bugly);

    EXPECT_THAT(LogNames(), UnorderedElementsAre("999998.txt", "notes.txt", "1000000.txt"));
    // Waits for four requests: two uploads and a notice for each.
    AwaitRequest(3);
    std::map<std::string, std::vector<std::string>> bodies;
    for (const auto& request : server.Requests()) bodies[request.path].push_back(request.body);
    const auto notice = [&](const char* name) {
        return HasSubstr("收到一个log    " + server.Url(FEEDBACK_LOGS + name));
    };
    EXPECT_THAT(bodies[FEEDBACK_LOGS + "1001_1000000.txt"], ElementsAre(HasSubstr("still queued")));
    EXPECT_THAT(bodies[FEEDBACK_LOGS + "1001_999999.txt"], ElementsAre("from 999999.txt"));
    EXPECT_THAT(bodies[HOOKS + "SECRET-dev"],
                UnorderedElementsAre(notice("1001_1000000.txt"), notice("1001_999999.txt")));
    EXPECT_THAT(server.Requests()[0].headers, Contains(Pair("Content-Disposition", "attachment")));
}

TEST_F(DiagnosticsTest, RefusedOrStalledUploadKeepsTheFileAndAnnouncesNothing) {
    server.On(FEEDBACK_LOGS + "999999.txt", {.status = 403});
    server.On(FEEDBACK_LOGS + "1000000.txt", {.body = "late", .stallAfter = 1});
    LaunchWithLogs({"999999.txt"});
    http::CapTimeouts(1);
    Root().localLogMgr->SendLogInfoForServer(true, LogFileType::Bugly);
    // The newest log goes first, so its timeout comes before the refusal of the older one.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("ClientError: Timeout"), HasSubstr("ServiceError: HTTP status 403")));
    EXPECT_THAT(LogNames(), Contains("999999.txt"));

    Root().SendFeiShu("next");
    AwaitErrors();
    // Two uploads and this message make three, so no notice was sent.
    EXPECT_THAT(server.Requests(), SizeIs(3));
}

TEST_F(DiagnosticsTest, UidCannotLeadAnUploadElsewhere) {
    Launch();
    SignIn("../../x?y");
    Root().localLogMgr->SendLogInfoForServer(false, LogFileType::Bugly);
    log.TakeErrors();
    EXPECT_EQ(AwaitRequest(0).path, FEEDBACK_LOGS + "../../x?y_1000000.txt");  // as the server decodes it
}

TEST_F(DiagnosticsTest, WebhookTextsAreEscapedAndGoToTheirChannels) {
    // A backslash followed by n passes through as a JSON line break, but before a t or at the end
    // the backslash is doubled. The lone byte E4 begins a UTF-8 character that is cut short, so it
    // becomes the replacement character.
    const struct {
        void (Vantoro::*send)(const std::string&);
        std::string token, text, inJson;
    } cases[] = {
        {&Vantoro::SendFeiShuDevGroup, "SECRET-dev", R"(包类型=RELEASE\nUid=1001)", R"(包类型=RELEASE\nUid=1001)"},
        {&Vantoro::SendFeiShuReport, "SECRET-report", "\"},\"x\":\t\\t\\", R"(\"},\"x\":\t\\t\\)"},
        {&Vantoro::SendFeiShu, "SECRET-feedback", "cut \xE4", "cut \uFFFD"},
    };
    Launch();
    for (std::size_t sent = 0; const auto& [send, token, text, inJson] : cases) {
        server.On(HOOKS + token, {});
        (Root().*send)(text);
        const auto request = AwaitRequest(sent++);
        EXPECT_EQ(request.path, HOOKS + token);
        EXPECT_EQ(request.body, R"({"msg_type":"text","content":{"text":")" + inJson + R"("}})");
        EXPECT_THAT(request.headers, Contains(Pair("Content-Type", "application/json")));
    }
}

TEST_F(DiagnosticsTest, StatusReportsDescribeTheDeviceAndTheUser) {
    Launch();
    for (const auto* method : {"getChannel", "getIMEI", "getOaid", "getAndroidId", "getMac"}) {
        // Skipping three characters turns getIMEI into the answer IMEI, so each field shows which
        // method filled it.
        Engine::Use<Activity>().SetAnswer(method, method + 3);
    }
    Root().ActiveReport();
    // The server has no answer for this path yet, hence the 404.
    EXPECT_THAT(AwaitErrors(), ElementsAre(HasSubstr("上报Code：404"), HasSubstr("上报失败：")));
    EXPECT_EQ(AwaitRequest(0).body,
              R"({"platformname":"Channel","imei":"IMEI","oaid":"Oaid","androidid":"AndroidId","mac":"Mac",)"
              R"("versionname":"1.2.8","buildid":"111","nowtype":"1","ipstr":"","uid":""})");

    server.On("/qd/report", {.body = "thanks"});
    SignIn("1001");
    Root().RegisterReport();
    EXPECT_THAT(AwaitErrors(), ElementsAre(HasSubstr("上报Code：200")));
    EXPECT_TRUE(log.Has("上报成功：thanks"));
    EXPECT_THAT(AwaitRequest(1).body, EndsWith(R"("nowtype":"2","ipstr":"","uid":"1001"})"));
}

TEST_F(DiagnosticsTest, FailuresLeaveNoKeyOrTokenInALogOrAnUpload) {
    // The refusals repeat the token and the key, so copying an answer into the log would be a
    // leak.
    server.On(HOOKS + "SECRET-feedback", {.status = 404, .body = "no hook " + HOOKS + "SECRET-feedback"});
    server.On(FEEDBACK_LOGS + "1000000.txt", {.status = 403, .body = "unknown key SECRET-id"});
    Launch();
    auto& settings = Settings::Instance();
    // In turn: a server that refuses, a port the test does not serve, text that is no address, and
    // an empty string.
    for (const auto& base : {server.Url(""), std::string("https://127.0.0.1:1"), std::string("no address"), {}}) {
        settings.storageUrl = settings.webhookUrl = base;
        Root().SendFeiShu("hello");
        AwaitErrors();
        Root().localLogMgr->SendLogInfoForServer(true, LogFileType::Bugly);
        AwaitErrors();
    }
    Quit();
    // ServiceError must be there, or an empty log would pass too.
    EXPECT_THAT(Written(), AllOf(HasSubstr("ServiceError"), Not(HasSubstr("SECRET"))));
    // Only bodies are searched, because a webhook's path has to carry its token.
    EXPECT_THAT(server.Requests(), Each(Field(&WebServer::Received::body, Not(HasSubstr("SECRET")))));
}

}  // namespace
}  // namespace vantoro
