#include "engine/device/device.h"

#include "engine/device/activity.h"
#include "support/engine_test.h"

namespace vantoro {
namespace {

class DeviceTest : public EngineTest {
protected:
    static Activity& TheActivity() { return Engine::Use<Activity>(); }

    static std::vector<std::string> Identifiers() {
        std::vector<std::string> answers;
        for (const auto* method : {"getJpushId", "getOaid", "getIMEI", "getMac", "getAndroidId"}) {
            answers.push_back(TheActivity().Call(method).value());
        }
        return answers;
    }
};

TEST_F(DeviceTest, IdentifiersAreWellFormedAndBelongToTheDataFolder) {
    const auto first = Identifiers();
    EXPECT_THAT(first,
                ElementsAre(MatchesRegex("[0-9a-f]{19}"), MatchesRegex("[0-9a-f-]{36}"), MatchesRegex("[0-9]{15}"),
                            MatchesRegex("02(:[0-9a-f]{2}){5}"), MatchesRegex("[0-9a-f]{16}")));
    engine.emplace(EngineOptions(Engine::Options()));
    EXPECT_EQ(Identifiers(), first);
    engine.emplace(EngineOptions{.dataFolder = folder / "other", .headless = true});
    EXPECT_THAT(Identifiers(), Pointwise(Ne(), first));
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    for (const auto* url : {"file:///etc/passwd", "javascript:alert(1)", "ssh://host", "--help", "https:", ""}) {
        EXPECT_FALSE(device::OpenUrl(url)) << url;
    }
    EXPECT_TRUE(device::OpenUrl("https://example.invalid/隐私?a=1"));
    EXPECT_THAT(device::OpenedUrls(), ElementsAre("https://example.invalid/隐私?a=1"));
}

TEST_F(DeviceTest, TheActivityAnswersByName) {
    std::vector<std::string> calls;
    TheActivity().called.Add(Owner::Forever(), [&](std::string_view method) { calls.emplace_back(method); });
    device::SetClipboardText("你好😀");
    EXPECT_EQ(TheActivity().Call("getClipboardText"), "你好😀");
    EXPECT_EQ(TheActivity().Call("vibrator"), std::nullopt);
    TheActivity().SetAnswer("getOaid", std::nullopt);
    EXPECT_EQ(TheActivity().Call("getOaid"), std::nullopt);
    EXPECT_THROW(TheActivity().Call("vibrate"), std::invalid_argument);
    EXPECT_THAT(calls, ElementsAre("getClipboardText", "vibrator", "getOaid"));
}

TEST_F(DeviceTest, KeyboardHeightsAreReportedOnlyWhileListening) {
    std::vector<std::string> heights;
    TheActivity().keyboardHeightReported.Add(Owner::Forever(), [&](const auto& pixels) { heights.push_back(pixels); });
    TheActivity().ReportKeyboardHeight("1");
    TheActivity().Call("AddKeyBoardListener");
    TheActivity().ReportKeyboardHeight("812");
    TheActivity().Call("RemoveKeyBoardListener");
    TheActivity().ReportKeyboardHeight("0");
    EXPECT_THAT(heights, ElementsAre("812"));
}

TEST_F(DeviceTest, AskingForTheMicrophoneEndsInAGrantOrARefusal) {
    EXPECT_TRUE(TheActivity().HasPermission(Activity::MICROPHONE_PERMISSION));
    for (const bool granted : {true, false}) {
        TheActivity().SetAnswer("getMicStatus", "0");
        TheActivity().SetPermissionAnswer(granted);
        TheActivity().RequestPermission(Activity::MICROPHONE_PERMISSION);
        TheActivity().Call("setAreadyRequestMic");
        EXPECT_EQ(TheActivity().Call("getMicStatus"), granted ? "1" : "2");
        EXPECT_EQ(TheActivity().HasPermission(Activity::MICROPHONE_PERMISSION), granted);
    }
}

struct DeviceWindowTest : EngineTest {
    DeviceWindowTest() : EngineTest(Mode::Window) {}
};

TEST_F(DeviceWindowTest, DescribesTheMachineAndItsGraphics) {
    const auto machine = device::Describe();
    EXPECT_THAT(machine.processor, MatchesRegex("[^:\n]+"));
    EXPECT_GT(machine.memoryMegabytes, 100);
    EXPECT_THAT(machine.graphics.version, ContainsRegex("[0-9]\\.[0-9]"));
}

}  // namespace
}  // namespace vantoro
