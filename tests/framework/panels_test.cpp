/*
 * Drives the user interface through a running client: UIRoot shows and hides panels by their type,
 * UIToast shows toasts and dialogs, and a simulated user taps and reads the screen. Callbacks made
 * by the fixture write into one trace, so a test can compare the order of hooks and actions.
 * Animations and display times pass only as a test runs frames, which is why many checks come in
 * pairs, just before and just after a moment. The last test covers the change notifications of a
 * list provider without a client.
 */
#include "engine/audio/sound.h"
#include "engine/core/time.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/resources/asset_load.h"
#include "framework/ui/base_list_data_provider.h"
#include "framework/ui/panels/secondary_confirmation_panel.h"
#include "framework/ui/panels/tab_control_panel.h"
#include "framework/ui/ui_tools.h"
#include "protocol/base.pb.h"
#include "support/client_test.h"

namespace vantoro {

// Incomplete types are enough here, as they serve only as template arguments that name a panel.
// They stand outside the unnamed namespace, where the same declarations would create new,
// unrelated types.
class BlackMaskPanel;
class NoPanel;
class ToastPanel;

namespace {

using Trace = std::vector<std::string>;

/// The texts that are drawn over all others.
auto AreTheLast(Trace texts) {
    // The minimum keeps the start of the range valid when fewer texts are on screen than expected;
    // the matcher then reports a plain mismatch.
    const auto tail = [count = std::ssize(texts)](const Trace& all) {
        return Trace(all.end() - std::min(count, std::ssize(all)), all.end());
    };
    return ResultOf(tail, ElementsAreArray(texts));
}

/// Data: "trace"; with "closeAtOnce" it closes itself as it opens.
class ProbePanel final : public UIBase {
    void OnInit() override {
        _trace = Data<Trace*>("trace");
        _trace->push_back("init " + TryData<std::string>("word").value_or(""));
        AutoClear(Bind<ui::Button>("close").Clicked(), _eventGroup).Add(this, &ProbePanel::Close);
        // A marker in the event group: "released" enters the trace when the group is cleared. It
        // captures the trace pointer by value and so does not touch the panel.
        AutoClear(UnListen([trace = _trace] { trace->push_back("released"); }), _eventGroup);
        // Closing from inside OnInit must keep the panel from being shown: the trace then has
        // "init " and "released", but no "show".
        if (TryData<bool>("closeAtOnce")) Close();
        AutoClear(Vantoro::Init().Event->Subscribe<KeyBoardEvent>(this, &ProbePanel::Close), _eventGroup);
    }
    void OnShow() override { _trace->push_back("show"); }
    void OnHide() override {
        UIBase::OnHide();
        // Asks to close again from within the hiding; the traces still expect a single "released"
        // for each panel.
        Close();
    }

    Trace* _trace = nullptr;
};

class PanelsTest : public ClientTest {
protected:
    PanelsTest() : ClientTest(Content::Sample) {}

    Action Note(std::string text) {
        return {&scope, [this, text] { trace.push_back(text); }};
    }
    Trace Take() { return std::exchange(trace, {}); }
    template <class T>
    Action NoteWhetherOpen() {
        // Looks the state up when the action runs, not when it is made, which reveals whether a
        // callback comes before or after the panel is gone.
        return {&scope, [this] { trace.push_back(ui.GetTargetPanelIsOpen<T>() ? "open" : "closed"); }};
    }

    UIRoot& ui = *Root().UIRoot;
    UIToast& toast = *Root().UIToast;
    Trace trace;
    Scope scope;
};

TEST_F(PanelsTest, APanelIsMadeAfreshRunsItsHooksInOrderAndOpensOnlyOnce) {
    AddPanel<ProbePanel>();
    ui.Show<ProbePanel>({{"trace", &trace}, {"word", "hello"}}, Note("shown"));
    // The refused Show runs neither the hooks nor its callback, so "shown again" is missing from
    // the trace below.
    ui.Show<ProbePanel>({{"trace", &trace}}, Note("shown again"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("禁止加载重复的Panel:ProbePanel")));
    // This callback runs after the panel's events are released but while the panel still counts as
    // open. The second Hide finds nothing to hide and drops its callback.
    ui.Hide<ProbePanel>(NoteWhetherOpen<ProbePanel>());
    ui.Hide<ProbePanel>(Note("hidden again"));
    EXPECT_THAT(Take(), ElementsAre("init hello", "show", "shown", "released", "open"));

    // No "word" is passed this time, and "init " without "hello" proves that nothing is left of
    // the earlier panel's data.
    ui.Show<ProbePanel>({{"trace", &trace}});
    user.Tap("close");
    ui.Show<ProbePanel>({{"trace", &trace}, {"closeAtOnce", true}}, Note("shown"));
    EXPECT_THAT(Take(), ElementsAre("init ", "show", "released", "init ", "released"));
    EXPECT_FALSE(user.Sees("close"));
}

TEST_F(PanelsTest, APanelThatCannotBeOpenedLeavesNothingBehind) {
    // Three ways to fail: a panel that was never added, one that is added but has no file, and one
    // whose OnInit throws because its data lacks "trace". The first two are logged, the third
    // reaches the caller.
    ui.Show<ProbePanel>({}, Note("shown"));
    AddPanel("NoPanel", UITypes::Panel);
    ui.Show<NoPanel>({}, Note("shown"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("非法UI资源:ProbePanel"), HasSubstr("NoPanel.qml")));
    AddPanel<ProbePanel>();
    EXPECT_THAT([&] { ui.Show<ProbePanel>(); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("ProbePanel needs trace")));
    // Gives a frame to whatever the failed Show left to be cleaned up before the screen is
    // checked.
    Frames();
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<ProbePanel>() || user.Sees("close") || user.Sees("no panel"));
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(PanelsTest, AResetGoesByTheListsLayerAndDrawingByTheTemplates) {
    AddPanel<ProbePanel>(UITypes::PopUp);
    toast.Toast("stays");
    toast.ShowConfirmPanel({.title = "stays too"});
    ui.Show<BlackMaskPanel>();
    ui.Show<ProbePanel>({{"trace", &trace}});
    ui.Show<SecondaryConfirmationPanel>();
    ui.ResetUI();
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<SecondaryConfirmationPanel>());
    EXPECT_TRUE(ui.GetTargetPanelIsOpen<BlackMaskPanel>());
    Advance(0.2f);
    // The toast was made before the dialog and is still drawn last, so the order of creation does
    // not decide what lies on top.
    EXPECT_THAT(user.Texts(), AreTheLast({"关闭", "stays too", "取消", "确定", "stays"}));

    ui.Hide<ToastPanel>();
    // With its panel hidden, a toast is dropped and not kept for later: after the reset only
    // "back" appears.
    toast.Toast("lost");
    ui.ResetUI();
    toast.Toast("back");
    EXPECT_THAT(Toasts(), ElementsAre("back"));
}

TEST_F(PanelsTest, ToastsShowAtOnceForTheirTimeAndTheirItemsAreReused) {
    toast.Toast("short");
    toast.Toast("<b>long</b>", true);
    const auto first = user.Find("short");
    // Brackets the short display time: "short" is still there after 179 frames and gone after 180,
    // while the toast made with true stays longer.
    Frames(179);
    EXPECT_THAT(Toasts(), ElementsAre("short", "<b>long</b>"));
    Frames();
    toast.Toast("next");
    EXPECT_THAT(Toasts(), ElementsAre("<b>long</b>", "next"));
    // The same object now carries another text, so the item of the expired toast was reused.
    EXPECT_EQ(user.Find("next"), first);
    Advance(2);
    EXPECT_THAT(Toasts(), ElementsAre("next"));
}

TEST_F(PanelsTest, AFailedStatusIsShownAsTheServerAsks) {
    const auto fail = [&](const char* text, int kind) {
        msg::CodeMsg status;
        status.set_code(4321);
        status.set_codemsg(text);
        status.mutable_showconf()->set_kind(kind);
        toast.ToastErrorCode(status);
    };
    // An empty text becomes a toast with the code even for kind 3, which otherwise opens a dialog.
    fail("", 3);
    fail("one", 1);
    fail("two", 2);
    fail("seven", 7);
    fail("a b", 3);
    EXPECT_THAT(Toasts(), ElementsAre("未知 ErrorCode:4321", "one", "two", "seven"));
    // The space comes out as a no-break space, so a comparison with a plain "a b" would fail.
    EXPECT_EQ(Dialog(), "a\u00A0b");
    Answer("我知道了");
    Advance(3);
    // Three seconds later "one" and "seven" have expired, whereas "two" and the unknown code are
    // still up: they were given the longer time.
    EXPECT_THAT(Toasts(), ElementsAre("未知 ErrorCode:4321", "two"));
    EXPECT_EQ(Dialog(), "");
}

TEST_F(PanelsTest, ADialogIgnoresTapsWhileItScalesAndActsOnceItIsGone) {
    toast.ShowConfirmPanel({.title = "below", .action = Note("yes"), .cancel = Note("no")});
    Advance(0.1f);
    // At 0.1 seconds the dialog is still scaling and must ignore this tap; the empty trace further
    // down confirms that "yes" never ran.
    user.Tap("确定");
    const auto next = [&] {
        // Dialog() is read when the action runs. It yields "below", not "above", because the
        // answered dialog is already gone by then.
        toast.ShowConfirmPanel({.title = "next " + Dialog(), .isShowCancel = false, .isTips = false});
    };
    toast.ShowConfirmPanel({.title = "above", .action = {&scope, next}});
    Answer("确定");
    EXPECT_EQ(Dialog(), "next below");
    Answer("确定");
    EXPECT_TRUE(user.Sees("dimmer"));
    EXPECT_THAT(trace, IsEmpty());
    Answer("取消");
    EXPECT_THAT(trace, ElementsAre("no"));
    EXPECT_FALSE(user.Sees("dimmer"));
}

TEST_F(PanelsTest, ClosingByIdHitsOnlyThatDialogAndOnlyWhileItIsOpen) {
    // With the clock held, both dialogs are made at the same instant, so their ids have to differ
    // by more than the time.
    WallClock::Set({});
    const auto first = toast.ShowConfirmPanel({.title = "first", .cancel = Note("cancelled")});
    const auto second = toast.ShowConfirmPanel({.title = "second", .action = Note("confirmed")});
    // Closing by id is not a cancel: "cancelled" never reaches the trace.
    toast.CloseConfirmPanel(first);
    Advance(0.25f);
    EXPECT_FALSE(user.Sees("first"));

    user.Tap("确定");
    // The tap has already begun to close this dialog; closing it by id as well must not lose or
    // repeat its action.
    toast.CloseConfirmPanel(second);
    Advance(0.25f);
    EXPECT_THAT(trace, ElementsAre("confirmed"));

    // An id that is used up and an event that names no dialog must have no effect, neither now nor
    // on the dialog opened next.
    toast.CloseConfirmPanel(first);
    Root().Event->FireNow(ConfirmEvent{});
    EXPECT_FALSE(user.Sees("dimmer"));
    toast.ShowConfirmPanel({.title = "third"});
    Advance(1);
    EXPECT_EQ(Dialog(), "third");
}

TEST_F(PanelsTest, AnActionSheetListsItsEntriesLastFirstAndStaysUntilItIsDismissed) {
    ui.Show<TabControlPanel>({{"TabControlList", std::vector<TabControl>{{"A"}, {"B", Note("B")}, {"C"}}}});
    EXPECT_FALSE(user.Sees("C"));
    Advance(0.2f);
    EXPECT_THAT(user.Texts(), AreTheLast({"C", "B", "A", "取消"}));
    // A has no action and B has one, yet tapping either leaves the sheet open; only the tap
    // outside dismisses it.
    user.Tap("A");
    user.Tap("B");
    user.Tap("outside");
    // The panel counts as open until its closing animation has ended.
    EXPECT_TRUE(ui.GetTargetPanelIsOpen<TabControlPanel>());
    Advance(0.2f);
    EXPECT_FALSE(ui.GetTargetPanelIsOpen<TabControlPanel>());
    EXPECT_THAT(trace, ElementsAre("B"));
}

TEST_F(PanelsTest, ASecondConfirmationActsOnceAfterItsSheetIsGone) {
    for (const std::string message : {"", "删除后无法恢复"}) {
        // The first round has no message and leaves by "close", the second confirms. The single
        // "closed" in the trace shows that only confirming runs the action, and only after the
        // panel is gone.
        ui.Show<SecondaryConfirmationPanel>({{"ConfirmationInfo", ConfirmationInfo{message, "删除", 39}},
                                             {"ConfirmationAct", NoteWhetherOpen<SecondaryConfirmationPanel>()}});
        EXPECT_FALSE(user.Sees("sheet"));
        Advance(0.15f);
        EXPECT_EQ(user.Sees("message"), !message.empty());
        const auto button = user.Find(message.empty() ? "close" : "confirm").As<ui::Button>();
        user.Tap(button.Object().Name());
        // Raises the click directly, a second time while the sheet is closing, to show that the
        // action still runs once.
        button.Clicked()();
        Advance(0.2f);
        EXPECT_FALSE(ui.GetTargetPanelIsOpen<SecondaryConfirmationPanel>());
    }
    EXPECT_THAT(trace, ElementsAre("closed"));
}

TEST_F(PanelsTest, TheMaskClosesOnThePortraitAndOpensWithItsSound) {
    CopyBundles();
    StartResources();
    Root().GetSignedInUser = [] { return Vantoro::SignedInUser{.model = 999}; };
    ui.Show<BlackMaskPanel>();
    const auto secondsOf = [&](bool isOpen) {
        Root().Event->Fire(BlackMaskEvent{.isOpen = isOpen, .ShowTweenEndAct = Note("ended")});
        // Fire only queues the event, so one frame delivers it before the measurement starts.
        Frames();
        const double begun = Time::Now();
        // The limit of 60 frames turns a callback that never comes into a failed check instead of
        // an endless loop.
        for (int frame = 0; frame < 60 && trace.empty(); ++frame) Frames();
        const double seconds = Time::Now() - begun;
        // A further second would expose a callback that runs twice.
        Advance(1);
        EXPECT_THAT(Take(), ElementsAre("ended"));
        return seconds;
    };
    EXPECT_NEAR(secondsOf(false), 0.5, 0.02);
    EXPECT_EQ(user.Find("portrait").As<ui::Image>().GetTexture(),
              AssetLoad::Instance().LoadAsset<Texture>("avatars/nia/HeadPortrait.png"));
    EXPECT_THAT(PlayedSounds(), IsEmpty());
    EXPECT_NEAR(secondsOf(true), 0.4, 0.02);
    EXPECT_FALSE(user.Sees("portrait"));
    EXPECT_THAT(PlayedSounds(), SizeIs(1));
}

TEST_F(PanelsTest, ABottomPopupTakesItsTimeUnlessItIsImmediate) {
    ui.Show<SecondaryConfirmationPanel>();
    Advance(0.2f);
    const auto sheet = user.Find("sheet");
    TweenHelper::BottomPopup(sheet, -1586, true);
    Frames();
    EXPECT_EQ(sheet.AnchoredPosition().y, -1586);
    TweenHelper::BottomPopup(sheet.Object(), 100, false);
    // At 0.3 seconds the sheet is still under 50 and at 0.4 it rests at 100, which pins the
    // duration from both sides.
    Advance(0.3f);
    EXPECT_LT(sheet.ScreenPosition().y, 50);
    Advance(0.1f);
    EXPECT_NEAR(sheet.ScreenPosition().y, 100, 0.01);
}

TEST(ListDataProvider, AnnouncesEachChangeWithItsIndex) {
    struct Words final : BaseListDataProvider<std::string> {
        void Refresh() override {}
        void LoadMore() override {}
    } words;
    std::string heard;
    words.OnAdd.Add(&words, [&](const std::string& word, int at) { heard += " +" + word + std::to_string(at); });
    words.OnDelete.Add(&words, [&](const std::string& word, int at) { heard += " -" + word + std::to_string(at); });
    words.Add("a");
    words.Add("b", 0);
    // The list is now b, a, a. The new entry sits at 2 but is announced as 1, the index of the
    // first equal value.
    words.Add("a");
    // An index out of range is ignored silently, whereas deleting the unknown value "z" is
    // announced with -1.
    words.Delete(5);
    words.Delete(2);
    words.Delete("z");
    words.Release();
    // Release has dropped the entries and the listeners: this Add goes unheard, and index 1 lies
    // beyond the one entry left, so Get returns an empty string.
    words.Add("c");
    EXPECT_EQ(heard, " +a0 +b0 +a1 -a2 -z-1");
    EXPECT_EQ(words.Get(1), "");
}

}  // namespace
}  // namespace vantoro
