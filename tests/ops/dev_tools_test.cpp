/*
 * Checks the developer tools through what a user sees and taps. DebugPanelTest opens the panel in
 * a running client and follows a change of server from the input field through the question to
 * AppConst, whose address and port are static and so outlast the panel. DebuggerTest switches the
 * tools on before the client launches, then logs lines and looks at how the console colours,
 * counts, filters and lays them out.
 */
#include "ops/devtools/dev_tools.h"

#include "engine/ui/input_field.h"
#include "engine/ui/screen.h"
#include "framework/core/app_const.h"
#include "ops/devtools/debug_panel.h"
#include "ops/devtools/log_viewer.h"
#include "support/client_test.h"

namespace vantoro {
namespace {

const Color WHITE{1, 1, 1, 1};

class DebugPanelTest : public ClientTest {
protected:
    void Open() {
        Root().UIRoot->Show<DebugPanel>();
        Frames();
    }
    std::string Label() const { return user.Find("versionText").As<ui::Text>().GetText(); }
    ui::InputField Field(const std::string& name) const { return user.Find(name).As<ui::InputField>(); }
};

TEST_F(DebugPanelTest, ADirectConnectionParsesThePortBeforeItChangesAnything) {
    Open();
    EXPECT_EQ(Label(), "V1.2.8 Build_111 调试");
    EXPECT_EQ(Field("ProtInputField").GetText(), "24593");
    Field("IPInputField").SetText("127.0.0.9");
    // Three ways for a port to be wrong: nothing at all, a letter among the digits, and a number
    // too large for a 32-bit integer. Each must leave the label as it was and ask nothing.
    for (const auto* port : {"", "24x93", "99999999999"}) {
        SCOPED_TRACE(port);
        Field("ProtInputField").SetText(port);
        user.Tap("DirectBtn");
        Advance(0.3f);
        EXPECT_EQ(Label(), "V1.2.8 Build_111 调试");
        EXPECT_EQ(Dialog(), "");
    }

    Field("ProtInputField").SetText("24600");
    user.Tap("DirectBtn");
    // The label has now lost the blank before its last word, which shows that the port was
    // accepted, unlike in the loop above. The switch itself still waits for the answer to the
    // dialog.
    EXPECT_EQ(Label(), "V1.2.8 Build_111调试");
    EXPECT_EQ(Dialog(), "确定切换网络并重启么？");
    const auto before = AppConst::SocketAddress;
    Answer("取消");
    EXPECT_EQ(AppConst::SocketAddress, before);

    user.Tap("DirectBtn");
    Answer("confirm");
    EXPECT_EQ(AppConst::SocketAddress, "127.0.0.9");
    EXPECT_EQ(AppConst::SocketPort, 24600);
    EXPECT_EQ(AppConst::CurrentNetType, NetType::DEV);
}

TEST_F(DebugPanelTest, AnEnvironmentButtonGoesToTheDevelopmentServerAfterAsking) {
    // Starts from another address and port, so that the checks below can hold only if the button
    // has really changed them.
    AppConst::ChangeNetAddr("127.0.0.9", 1);
    Open();
    user.Tap("releaseNetBtn");
    Answer("confirm");
    EXPECT_EQ(AppConst::SocketAddress, AppConst::DEV_HOST());
    EXPECT_EQ(AppConst::SocketPort, AppConst::DEV_TEST_PORT);
    EXPECT_EQ(Label(), "V1.2.8 Build_111 调试");  // the net type stays DEV
}

TEST_F(DebugPanelTest, TheFrameRateLineAndTheLogViewer) {
    Open();
    // 61 frames of 1.02 / 61 seconds add up to just over one second. That is about 59.8 frames a
    // second, which the panel shows as 60.
    for (int frame = 0; frame < 61; ++frame) engine->Frame(1.02f / 61);
    EXPECT_EQ(user.Find("tvFpsInfo").As<ui::Text>().GetText(), "60fps");

    user.Tap("logBtn");
    EXPECT_TRUE(LogViewer::IsOn());
    console::Log("在日志窗口里看得见");
    Frames(2);
    EXPECT_THAT(user.Texts(), Contains("在日志窗口里看得见"));
    user.Tap("logBtn");
    Frames();
    EXPECT_FALSE(LogViewer::IsOn());
    EXPECT_THAT(user.Texts(), Not(Contains("在日志窗口里看得见")));
}

/// The client with the `--dev` switch.
class DebuggerTest : public ClientTest {
protected:
    DebuggerTest() : ClientTest(Content::Real, Mode::Headless, Start::ByTheTest) {
        // Start::ByTheTest leaves the launch to this constructor, so that the switch is already on
        // when the client starts.
        devtools::Enable(true);
        Launch();
        Frames();
    }
    // The switch is not part of the fixture and would otherwise stay on for later tests in the
    // same process.
    ~DebuggerTest() override { devtools::Enable(false); }

    Color FrameRateColor() const { return user.Find("fps").Get<Color>("textColor"); }
    // Only texts that begin with a bracket count as rows, such as "[Info] [12:00:00] 第一行". The
    // detail view repeats a message without that prefix and is left out.
    std::vector<std::string> RowsWith(const std::string& text) const {
        std::vector<std::string> rows;
        for (const auto& shown : user.Texts()) {
            if (shown.find(text) != std::string::npos && shown.starts_with("[")) rows.push_back(shown);
        }
        return rows;
    }
};

TEST_F(DebuggerTest, AWarningThenAnErrorTurnTheFrameRateRedUntilCleared) {
    EXPECT_EQ(FrameRateColor(), WHITE);
    console::Warn("小心");
    Frames();
    const Color warned = FrameRateColor();
    console::Error("坏了");
    // This error was logged on purpose, so it is taken out of the collected errors.
    log.TakeErrors();
    Frames();
    const Color failed = FrameRateColor();
    // Much green with little blue is the yellow of a warning; once the error is logged the green
    // has to drop too, which leaves red.
    EXPECT_GT(warned.g, 0.8f);
    EXPECT_LT(warned.b, 0.3f);
    EXPECT_LT(failed.g, 0.4f);

    user.Tap("fps");
    user.Tap("clear");
    Frames();
    EXPECT_EQ(FrameRateColor(), WHITE);
    EXPECT_THAT(user.Texts(), IsSupersetOf({"Info [0]", "Warning [0]", "Error [0]", "Fatal [0]"}));
}

TEST_F(DebuggerTest, AHiddenKindKeepsItsCountAndASelectedRowShowsItsDetails) {
    user.Tap("fps");
    // Clearing first sets the counts back, so that "Info [1]" below counts just the line logged
    // here.
    user.Tap("clear");
    console::Log("第一行");
    console::Warn("第二行");
    Frames();
    EXPECT_THAT(RowsWith("第一行"), ElementsAre(MatchesRegex(R"(\[Info\] \[[0-9:]{8}\] 第一行)")));

    user.Tap("infoToggle");
    Frames();
    EXPECT_THAT(RowsWith("第一行"), IsEmpty());
    EXPECT_THAT(RowsWith("第二行"), SizeIs(1));
    // The toggle hides the rows but not the count, and the row is back after the second tap, so
    // hiding has not thrown it away.
    EXPECT_THAT(user.Texts(), Contains("Info [1]"));
    user.Tap("infoToggle");
    Frames();
    EXPECT_THAT(RowsWith("第一行"), SizeIs(1));

    user.Tap(RowsWith("第二行").at(0));
    Frames();
    EXPECT_EQ(user.Find("detail").As<ui::Text>().GetText(), "第二行\r\n\r\n");

    user.Tap("Quality");
    Frames();
    EXPECT_THAT(user.Texts(), Contains("图形质量：默认 [最低]"));
}

TEST_F(DebuggerTest, TheExpandedConsoleLeavesTheWholePanelClear) {
    Root().UIRoot->Show<DebugPanel>();
    Frames();
    user.Tap("fps");
    Frames();
    const auto console = user.Find("Debugger").Find("window");
    const auto sheet = user.Find("sheet");
    const float pixels = screen::PixelsPerUnit();
    // A position on screen is that of the pivot, so the edges are worked out from it, with y
    // growing upwards. With pivot 0.5, height 800, one pixel per unit and position 1000, the foot
    // lies at 1000 - 400 = 600. The sheet's top adds the part above its pivot instead.
    const float consoleFoot = console.ScreenPosition().y - console.Pivot().y * console.Size().y * pixels;
    const float sheetTop = sheet.ScreenPosition().y + (1 - sheet.Pivot().y) * sheet.Size().y * pixels;
    EXPECT_GT(console.Size().y, 700) << "expanded";
    EXPECT_LE(sheetTop, consoleFoot) << "the console lies over the panel";
    std::vector<std::string> reached;
    for (const auto& control : user.Controls()) reached.push_back(control.name);
    // Besides the two edges, each of the panel's controls has to be among those offered to the
    // user while the console is expanded.
    EXPECT_THAT(reached, IsSupersetOf({"versionBtn", "releaseNetBtn", "debugNetBtn", "IPInputField", "ProtInputField",
                                       "DirectBtn", "logBtn", "tuneEffectBtn", "close"}));
}

}  // namespace
}  // namespace vantoro
