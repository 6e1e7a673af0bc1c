/*
 * Exercises the sandbox's HTTPS side through the client's own HTTP functions: file storage with
 * signed uploads, webhooks, and replies that are cut on purpose. The fixture starts a sandbox on a
 * state directory and a storage tree, then reads back the settings file it wrote to learn keys,
 * tokens and the certificate to trust. Tests put files straight into the tree or upload them, and
 * judge by reply status, by body and by the list of requests the sandbox accepted. Starting again
 * on the same directory shows what is kept.
 */
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "sandbox/sandbox.h"
#include "sandbox/web/signature.h"
#include "support/engine_test.h"

namespace vantoro::sandbox {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class WebTest : public EngineTest {
protected:
    WebTest() { Start(); }

    // Also serves as a restart: `emplace` destroys the running sandbox before it builds the next
    // one on the same state directory. The settings are read again and the certificate trusted
    // before any request is made.
    void Start() {
        sandbox.emplace(Options{.stateDir = state, .storageDir = folder / "tree"});
        settings = nlohmann::json::parse(files::Read(sandbox->SettingsFile()).value());
        http::TrustCertificates(settings["trusted_certificate_file"]);
    }
    std::string Url(const std::string& path) const { return sandbox->WebUrl() + path; }
    // A request that got no complete reply still ends, with status 0, which is what the tests of
    // cut replies look for.
    http::Reply Await(const Request<http::Reply>& request) {
        EXPECT_TRUE(WaitFor([&] { return request.IsDone(); }));
        return request.Result();
    }
    http::Signing Account() {
        return {settings["storage_region"], settings["storage_key_id"], settings["storage_secret_key"]};
    }
    // Holds up the test's thread without running frames, so the sandbox has to answer
    // independently of them. With no `signing` the upload goes out unsigned.
    int Put(const std::string& path, std::optional<http::Signing> signing) {
        return http::PutBlocking(Url(path), "a log", {.signing = std::move(signing)}).status;
    }

    const fs::path state = folder / "state";
    std::optional<Sandbox> sandbox;
    std::map<std::string, std::string> settings;
};

TEST_F(WebTest, StorageServesItsTreeAndNothingBeyond) {
    // The placeholder is filled in for files under conf, each time it occurs, while files under
    // AssetBundle are served as they are.
    files::Replace(folder / "tree/conf/VersionInfo.xml", "{storage_url} and {storage_url}/x");
    files::Replace(folder / "tree/AssetBundle/a", "{storage_url}");
    ASSERT_EQ(Put("/Logs/a.txt", Account()), 200);
    EXPECT_EQ(Await(http::Get(Url("/conf/VersionInfo.xml"))).body, Url("") + " and " + Url("/x"));
    EXPECT_EQ(Await(http::Get(Url("/AssetBundle/a"))).body, "{storage_url}");
    // The slashes are written as %2F so that the climb out of the tree is only visible after
    // decoding. The last path holds an encoded zero byte.
    for (const auto* path :
         {"/conf/none", "/conf/", "/conf/..%2F..%2Fstate%2Fkey.pem", "/Logs/..%2F..%2Fkey.pem", "/AssetBundle/a%00b"}) {
        EXPECT_EQ(Await(http::Get(Url(path))).status, 404) << path;
    }
}

TEST_F(WebTest, UploadsNeedTheAccountAndStayAmongTheLogs) {
    EXPECT_EQ(Put("/Logs/a.txt", std::nullopt), 403);
    // Spoils one part of the credentials at a time by changing its last character, so each of the
    // three is shown to matter by itself.
    for (const auto part : {&http::Signing::region, &http::Signing::accessKeyId, &http::Signing::secretKey}) {
        auto other = Account();
        (other.*part).back() = '!';
        EXPECT_EQ(Put("/Logs/a.txt", other), 403);
    }
    // Both carry a good signature, so they are turned down for their path alone: 400 for leaving
    // the logs, 404 for a place that takes no uploads.
    EXPECT_EQ(Put("/Logs/..%2F..%2Fsettings.json", Account()), 400);
    EXPECT_EQ(Put("/conf/VersionInfo.xml", Account()), 404);
    // Refused uploads must leave no trace in the accepted requests, hence this check comes before
    // the first good one.
    EXPECT_THAT(sandbox->Accepted("/"), IsEmpty());

    EXPECT_EQ(Put("/Logs/x/a.txt", Account()), 200);
    EXPECT_EQ(Await(http::Get(Url("/Logs/x/a.txt"))).body, "a log");
}

TEST_F(WebTest, ASignatureFitsOneBodyAtOnePathForTenMinutes) {
    ASSERT_EQ(Put("/Logs/a.txt", Account()), 200);
    // A request that was really signed by the client is checked again with a shifted clock, which
    // avoids waiting: 9 minutes on it still holds, 11 minutes on it does not.
    const auto request = sandbox->Accepted("/Logs/").at(0);
    const StorageAccount account{Account().region, Account().accessKeyId, Account().secretKey};
    const auto now = std::chrono::system_clock::now();
    EXPECT_TRUE(IsSignedBy(account, request, now + 9min));
    EXPECT_FALSE(IsSignedBy(account, request, now + 11min));
    for (const auto part : {&WebRequest::body, &WebRequest::target, &WebRequest::method}) {
        auto altered = request;
        altered.*part += "x";
        EXPECT_FALSE(IsSignedBy(account, altered, now));
    }
}

TEST_F(WebTest, WebhooksCheckTheTokenAndTheBody) {
    const std::string hooks = "/open-apis/bot/v2/hook/", token = settings["webhook_report_token"];
    const std::string text = R"({"msg_type":"text","content":{"text":"你好"}})";
    // A hook without a token, a token with one character too many, a message without content, a
    // report that is not JSON, and last the only good post, which alone may be recorded.
    const std::tuple<std::string, std::string, int> posts[] = {
        {hooks, text, 404},       {hooks + token + "0", text, 404}, {hooks + token, R"({"msg_type":"text"})", 400},
        {"/qd/report", "{", 400}, {hooks + token, text, 200},
    };
    for (const auto& [path, body, status] : posts) EXPECT_EQ(Await(http::Post(Url(path), body)).status, status) << body;
    EXPECT_THAT(sandbox->Accepted("/"), ElementsAre(Field(&WebRequest::body, text)));
}

TEST_F(WebTest, CutsEndAReplyHalfwayHoldItOrTakeTheWebDownUntilItIsRestored) {
    files::Replace(folder / "tree/conf/LaunchConfig.json", R"({"downloadMsg": "long enough to be cut in two"})");
    const auto config = Url("/conf/LaunchConfig.json"), catalogue = Url("/conf/VersionInfo.xml");
    files::Replace(folder / "tree/conf/VersionInfo.xml", "{}");

    // The cut applies to a path containing the given text and is used up by one request, so the
    // second fetch succeeds.
    sandbox->CutWeb("Launch", Cut::Drop);
    EXPECT_EQ(Await(http::Get(config)).status, 0) << "a reply cut halfway is none";
    EXPECT_EQ(Await(http::Get(config)).status, 200);

    sandbox->CutWeb("Launch", Cut::Stall);
    const auto held = http::Get(config);
    EXPECT_EQ(Await(http::Get(catalogue)).status, 200);
    // The held request may reach the sandbox after the other; restored before that, it would not be held at all.
    ASSERT_TRUE(WaitFor([&] { return sandbox->CutsMade() == 2; }));
    EXPECT_FALSE(held.IsDone());
    sandbox->Restore();
    EXPECT_EQ(Await(held).status, 0);

    // The first matching request brings the whole web down, so the catalogue fails as well
    // although its path does not match. That second failure is not counted, which leaves the total
    // at 3.
    sandbox->CutWeb("Launch", Cut::Down);
    EXPECT_EQ(Await(http::Get(config)).status, 0);
    EXPECT_EQ(Await(http::Get(catalogue)).status, 0);
    sandbox->Restore();
    EXPECT_EQ(Await(http::Get(catalogue)).status, 200);
    EXPECT_EQ(sandbox->CutsMade(), 3);
}

TEST_F(WebTest, CertificateAndKeysAreKeptForTheOwnerAlone) {
    // Copied before the restart, since `Start` overwrites the settings. The upload below succeeds
    // only if the new sandbox still knows the old keys.
    const auto account = Account();
    const auto certificate = files::Read(settings["trusted_certificate_file"]);
    Start();
    EXPECT_EQ(files::Read(settings["trusted_certificate_file"]), certificate);
    EXPECT_EQ(Put("/Logs/a.txt", account), 200);
    for (const auto* name : {"key.pem", "secrets.json"}) {
        // Compares the complete permission set, so an extra right for the group or others fails as
        // well as a lost one for the owner.
        EXPECT_EQ(fs::status(state / name).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
    }
}

}  // namespace
}  // namespace vantoro::sandbox
