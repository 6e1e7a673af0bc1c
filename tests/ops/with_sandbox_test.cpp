/*
 * Runs the hot-update client against a local sandbox that serves the second edition's storage
 * tree, then follows boot, error codes, webhook messages and log uploads through one session.
 */
#include "framework/core/log/error_code_table.h"
#include "framework/core/settings.h"
#include "ops/diagnostics/local_log_mgr.h"
#include "ops/hot_update_test.h"
#include "pack/storage_tree.h"
#include "sandbox/sandbox.h"

namespace vantoro {
namespace {

using WithSandboxTest = HotUpdateTest;

TEST_F(WithSandboxTest, TheClientUpdatesUploadsAndReportsWithTheSandboxSettings) {
    published = SecondEdition();
    pack::WriteStorageTree(SAMPLE, published, folder / "tree");
    sandbox::Sandbox sandbox({.stateDir = folder / "state", .storageDir = folder / "tree"});
    // The settings are replaced while the client is down, so that Launch starts it on those of the
    // sandbox.
    Quit();
    auto& settings = Settings::Instance();
    settings.Load(sandbox.SettingsFile());
    Launch();

    EXPECT_TRUE(Boot());
    ExpectCompleteSet();
    EXPECT_EQ(Ask([](auto answer) { Manager().CheckErrorCode(answer); }), true);
    EXPECT_EQ(ErrorCodeTable::GetMsg(4404), "请重新登录");

    Root().SendFeiShu("feedback");
    Root().SendFeiShuReport("report");
    Root().ActiveReport();
    ASSERT_TRUE(WaitFor([&] { return log.Has("上报成功：") && sandbox.Accepted("/open-apis/").size() == 2; }));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("上报Code：200")));

    Root().GetSignedInUser = [] { return Vantoro::SignedInUser{.uid = "用户 1"}; };
    Root().localLogMgr->SendLogInfoForServer(true, LogFileType::Error);
    const auto uploads = sandbox.Accepted("/Logs/1.2.8111/RELEASE/Error/用户 1_");
    ASSERT_THAT(uploads, Not(IsEmpty()));
    // Each upload is followed by one more webhook request on top of the 2 above, so a single
    // upload makes 3.
    EXPECT_TRUE(WaitFor([&] { return sandbox.Accepted("/open-apis/").size() == 2 + uploads.size(); }));
    for (const auto& secret : {settings.storageKeyId, settings.storageSecretKey, settings.webhookDevToken,
                               settings.webhookReportToken, settings.webhookFeedbackToken}) {
        EXPECT_FALSE(log.Has(secret));
        // Finding the success line shows that the log itself was uploaded, so the absence of a
        // secret means something.
        EXPECT_THAT(uploads[0].body, AllOf(HasSubstr("上报成功："), Not(HasSubstr(secret))));
    }
}

}  // namespace
}  // namespace vantoro
