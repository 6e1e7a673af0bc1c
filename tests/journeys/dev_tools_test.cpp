/*
 * Starts the sample client with the developer tools on, then taps through them by control name.
 * Checks pair visible texts, the dialog or the log viewer's state with a screenshot taken just
 * before.
 */
#include "ops/devtools/dev_tools.h"

#include "ops/devtools/log_viewer.h"
#include "support/client_test.h"

namespace vantoro {
namespace {

/// The client as the `--dev` switch starts it, in a real window. Each look leaves a screenshot.
class DevToolsJourneyTest : public ClientTest {
protected:
    // `Start::ByTheTest` leaves the launch to this body, so the switch is already on when `Launch`
    // runs.
    DevToolsJourneyTest() : ClientTest(Content::Sample, Mode::Window, Start::ByTheTest) {
        devtools::Enable(true);
        Launch();
    }
    // The switch is set outside the fixture, so it is reset for tests that follow in the same
    // process.
    ~DevToolsJourneyTest() override { devtools::Enable(false); }

    void Look(const char* name) {
        Advance(0.6f);
        Screenshot(name);
    }
};

TEST_F(DevToolsJourneyTest, TheConsoleItsPagesThePanelAndTheLogViewer) {
    // This one warning gives the "Warning [1]" expected below.
    console::Warn("a warning for the console");
    console::Log("an ordinary line");
    Look("dev-console-shrunk");
    EXPECT_TRUE(user.Sees("调试面板"));

    user.Tap("fps");
    Look("dev-console");
    EXPECT_TRUE(user.Sees("Warning [1]"));
    for (const auto* page : {"System", "Environment", "Quality"}) {
        user.Tap(page);
        Look((std::string("dev-") + page).c_str());
    }
    user.Tap("fps");

    user.Tap("devEntry");
    Look("dev-panel");
    EXPECT_TRUE(user.Sees("V1.2.8 Build_111 调试"));
    user.Tap("testNetBtn");
    Look("dev-switch");
    EXPECT_EQ(Dialog(), "确定切换网络并重启么？");
    // Declining keeps the client running, as the steps below need the same panel.
    Answer("取消");
    user.Tap("logBtn");
    EXPECT_TRUE(LogViewer::IsOn());
    Look("dev-log-viewer");
    user.Tap("logBtn");
    EXPECT_FALSE(LogViewer::IsOn());
}

TEST_F(DevToolsJourneyTest, TheTuningPanelsOpenFromTheDevelopersPanel) {
    user.Tap("devEntry");
    user.Tap("tuneMoveBtn");
    Look("dev-tuning-movement");
    // The test enters no space first, so the expected text reports a missing entity.
    EXPECT_TRUE(user.Sees("初始化失败！entity 为空！"));
    user.Tap("closeBut");
    user.Tap("tuneEffectBtn");
    Look("dev-tuning-effect");
    EXPECT_TRUE(user.Sees("自由行走"));
}

}  // namespace
}  // namespace vantoro
