/*
 * Opens the settings sheet as a signed-in user and follows its buttons to feedback, sign-out,
 * account deletion and the about page, while reports are tested by opening their panel directly.
 * The fixture loads the sandbox's settings, trusts its certificate and signs in before a test
 * begins. Taps start the actions, game time is advanced past the sheet's movement, and results are
 * read from open panels, toasts and the posts the sandbox accepted. Replies arrive later than the
 * taps, so those checks wait.
 */
#include "engine/io/http.h"
#include "framework/core/settings.h"
#include "sandbox/sandbox.h"
#include "session/account/account_manager.h"
#include "session/screens/bugly_panel.h"
#include "session/screens/setting_panel.h"
#include "support/client_test.h"
#include "support/travel.h"

namespace vantoro {

class AboutUsPanel;
class DeleteAccountPanel;

namespace {

// Also written out as the Uid in HEADER, so the two have to change together.
constexpr char ME[] = "mia";
/// As the team chat shows it, which turns each backslash and n into a line break.
constexpr char HEADER[] = "包类型=RELEASE\n网络类型=DEV\n版本号=1.2.8_111\nUid=mia\n用户名=Mia";

/// The settings sheet and what it opens, for a signed-in user on the sandbox.
class SettingsScreensTest : public ClientTest {
protected:
    // The settings come first because they name the certificate file to trust. The nickname is set
    // after the handshake has completed and appears as the user name in HEADER.
    SettingsScreensTest() {
        Settings::Instance().Load(server.SettingsFile());
        http::TrustCertificates(Settings::Instance().trustedCertificateFile);
        const auto welcomed = ShakeHands(server, ME, scope);
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        Root().Account->AccountInfo.set_nickname("Mia");
    }

    void OpenSettings() {
        ui.Show<SettingPanel>();
        // Lets the sheet finish moving before anything on it is tapped.
        Advance(0.3f);
    }
    template <class T>
    bool IsOpen() const {
        return ui.GetTargetPanelIsOpen<T>();
    }
    /// The texts that the operators' chat took, in order.
    std::vector<std::string> ChatTexts() {
        std::vector<std::string> texts;
        for (const auto& post : server.Accepted("/open-apis/bot/v2/hook/")) {
            // at() throws on a missing key, so a post of another shape cannot pass unnoticed.
            texts.push_back(nlohmann::json::parse(post.body).at("content").at("text"));
        }
        return texts;
    }
    bool Shows(const std::string& toast) const {
        const auto toasts = Toasts();
        return std::find(toasts.begin(), toasts.end(), toast) != toasts.end();
    }
    void Submit(const std::string& text) {
        user.Tap("inputField");
        user.Type(text);
        user.Tap("pushButton");
    }

    sandbox::Sandbox server{{.stateDir = folder / "sandbox"}};
    Scope scope;
    UIRoot& ui = *Root().UIRoot;
};

TEST_F(SettingsScreensTest, FeedbackOpensOnceTheSheetHasGoneAndGoesToServerChatAndLogs) {
    OpenSettings();
    user.Tap("feedback");
    EXPECT_FALSE(IsOpen<BuglyPanel>()) << "the sheet slides away first";
    Advance(0.3f);
    EXPECT_FALSE(IsOpen<SettingPanel>());
    ASSERT_TRUE(IsOpen<BuglyPanel>());
    EXPECT_EQ(user.Find("title").As<ui::Text>().GetText(), "意见反馈");

    // Input of nothing but spaces and line breaks is refused: the field is emptied and the panel
    // stays open for another try.
    for (const auto* blank : {"   ", "\n \n"}) {
        Submit(blank);
        EXPECT_THAT(Toasts(), Contains("输入不可以为空哦"));
        EXPECT_TRUE(IsOpen<BuglyPanel>());
        EXPECT_EQ(user.Find("inputField").As<ui::InputField>().GetText(), "");
    }
    // The text arrives as "ab": the outer spaces and the line break inside are both taken out. The
    // panel closes at once, while the toast waits for the server.
    Submit(" a\nb ");
    EXPECT_FALSE(IsOpen<BuglyPanel>());
    ASSERT_TRUE(WaitFor([&] { return Shows("反馈已送达"); }));
    // The feedback and the link to the uploaded log are posted apart, and either may arrive first.
    const auto feedback = std::string(HEADER) + "\n用户反馈 =ab";
    EXPECT_TRUE(WaitFor([&] { return std::ranges::count(ChatTexts(), feedback) == 1; }))
        << testing::PrintToString(ChatTexts());
    EXPECT_THAT(server.Accepted("/Logs/"), Not(IsEmpty()));
}

TEST_F(SettingsScreensTest, AReportNamesTheUserAtTheEnd) {
    // isReport changes the title, the thanks and the label of the text, and banUID supplies the
    // closing line. Unlike feedback, a report uploads no log.
    ui.Show<BuglyPanel>({{"isReport", true}, {"banUID", "bob"}});
    Frames(2);
    EXPECT_EQ(user.Find("title").As<ui::Text>().GetText(), "举报原因");
    Submit("骂人");
    ASSERT_TRUE(WaitFor([&] { return Shows("感谢你的举报"); }));
    ASSERT_TRUE(WaitFor([&] { return !ChatTexts().empty(); }));
    EXPECT_THAT(ChatTexts(), ElementsAre(std::string(HEADER) + "\n用户举报描述 =骂人\n被举报人UID =bob"));
    EXPECT_THAT(server.Accepted("/Logs/"), IsEmpty());
}

TEST_F(SettingsScreensTest, SignOutAsksOnlyAfterTheSheetHasGoneAndCancelLeavesTheUserIn) {
    // Cancel has to come first: confirming signs the user out, which is what the final check
    // expects. In both rounds the question appears only after the sheet has gone.
    for (const auto* answer : {"取消", "确定"}) {
        OpenSettings();
        user.Tap("logout");
        EXPECT_EQ(Dialog(), "");
        Advance(0.3f);
        EXPECT_FALSE(IsOpen<SettingPanel>());
        EXPECT_EQ(Dialog(), "退出登录吗");
        Answer(answer);
        Frames(2);
    }
    EXPECT_EQ(Root().Account->Uid(), "");
}

TEST_F(SettingsScreensTest, TheBackgroundClosesTheSheetLikeItsButton) {
    for (const auto* way : {"close", "outside"}) {
        OpenSettings();
        // The comparison counts as 1 or 0, so "outside" is tapped 300 units off its centre and
        // "close" exactly at its centre.
        user.TapAt(user.CentreOf(way) + Vec2(0, 300 * (std::string(way) == "outside")));
        Advance(0.3f);
        EXPECT_FALSE(IsOpen<SettingPanel>()) << way;
    }
}

TEST_F(SettingsScreensTest, DeletionIsAskedForOnlyOnConfirmationAndTheUserStaysSignedIn) {
    OpenSettings();
    user.Tap("deleteAccount");
    Frames();
    EXPECT_FALSE(IsOpen<SettingPanel>()) << "replaced at once";
    ASSERT_TRUE(IsOpen<DeleteAccountPanel>());
    Advance(0.3f);
    user.Tap("no");
    Advance(0.3f);
    EXPECT_FALSE(IsOpen<DeleteAccountPanel>());

    OpenSettings();
    user.Tap("deleteAccount");
    Advance(0.3f);
    // This tap lands on the confirmation panel, whose button has the same name as the one on the
    // sheet it replaced.
    user.Tap("deleteAccount");
    EXPECT_THAT(Toasts(), Contains("注销申请已发送"));
    ASSERT_TRUE(WaitFor([&] { return !ChatTexts().empty(); }));
    // Exactly one post is expected, so the earlier round that ended with "no" must have sent
    // nothing. Deletion is only a message to the operators, which is why the uid is still there
    // afterwards.
    EXPECT_THAT(ChatTexts(), ElementsAre("注销账号！需要5个工作日内处理。\n" + std::string(HEADER) + "\n"));
    Advance(0.3f);
    EXPECT_FALSE(IsOpen<DeleteAccountPanel>());
    EXPECT_EQ(Root().Account->Uid(), ME);
}

TEST_F(SettingsScreensTest, AboutShowsTheVersion) {
    OpenSettings();
    user.Tap("aboutUs");
    Frames();
    EXPECT_FALSE(IsOpen<SettingPanel>());
    // The same version and build stand in HEADER as 1.2.8_111; this page puts the build in
    // brackets instead.
    EXPECT_EQ(user.Find("versionName").As<ui::Text>().GetText(), "版本 1.2.8(111)");
    user.Tap("returnBtn");
    Frames();
    EXPECT_FALSE(IsOpen<AboutUsPanel>());
}

}  // namespace
}  // namespace vantoro
