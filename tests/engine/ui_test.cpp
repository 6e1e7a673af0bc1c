/*
 * Plays a user on a real interface, with taps, drags, typing and keys, and checks which items
 * react, in what order and where they lie. UiTest shows one template of controls, and listeners
 * write words into a trace that Take empties between steps. Much of the rest concerns double taps:
 * the second tap must not hit what the first uncovered or opened, while a later tap or a drag must
 * get through. Those tests depend on time, so they advance the clock between their cases to keep
 * taps of one from pairing with the next.
 */
#include "engine/io/built_in.h"
#include "engine/scene/fields.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/keys.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

namespace vantoro {
namespace {

// Makes a new copy at each call, and the returned item is a handle: the copy remains in the scene
// until it is destroyed.
ui::Item Show(const std::string& name) {
    return ui::Item(&builtin::Load<Template>("fixtures/ui/" + name + ".qml")->Instantiate());
}

MATCHER_P2(HasXY, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

class UiTest : public EngineTest {
protected:
    Action Note(std::string text) {
        return {&scope, [this, text] { trace.push_back(text); }};
    }
    std::vector<std::string> Take() { return std::exchange(trace, {}); }

    ui::Item root = Show("Controls");
    std::vector<std::string> trace;
    // Owns the listeners and is declared last, so it ends first and they are gone before the trace
    // they write to.
    Scope scope;
};

TEST_F(UiTest, AMissingOrMistypedItemAndABrokenTemplateAreNamed) {
    EXPECT_THAT([&] { root.Find("sheet/nothing"); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr("Controls.qml"), HasSubstr("sheet/nothing"))));
    EXPECT_THAT([&] { root.Find<ui::Toggle>("title"); },
                ThrowsMessage<AssetError>(HasSubstr("\"title\" is not a Toggle")));
    EXPECT_THROW(root.Set("noSuchProperty", 1), AssetError);
    EXPECT_FALSE(root.FindOptional<ui::Text>("nothing"));

    // A template that fails to load is logged and comes back as null, whereas a missing item or
    // property throws.
    EXPECT_EQ(builtin::Load<Template>("fixtures/ui/Broken.qml"), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("fixtures/ui/Broken.qml: ")));
    EXPECT_THAT([] { DecodeAsset("a.png", "\x89PNG\r\n\x1a\n junk"); }, ThrowsMessage<AssetError>(StartsWith("a.png")));
    // Decoded bytes of these types become plain text and not a template, so downloaded QML is not
    // turned into objects.
    for (const auto* downloaded : {"a.qml", "a.svg"}) {
        EXPECT_TRUE(std::dynamic_pointer_cast<const TextAsset>(DecodeAsset(downloaded, "Item {}"))) << downloaded;
    }
}

TEST_F(UiTest, AButtonClicksOnlyWhenTheFingerLiftsOnItWhileItIsInteractable) {
    const auto button = root.Find<ui::Button>("confirm");
    auto& events = button.Events();
    events.down.Add(Note("down"));
    events.up.Add(Note("up"));
    events.exit.Add(Note("exit"));
    events.click.Add(Note("click"));

    user.Tap("确定");
    EXPECT_THAT(Take(), ElementsAre("down", "up", "click"));
    user.Drag(user.CentreOf("confirm"), {0, 400});
    // The finger left the button before lifting: the button still hears the release but does not
    // count a click.
    EXPECT_THAT(Take(), ElementsAre("down", "exit", "up"));
    button.SetInteractable(false);
    user.Tap("confirm");
    EXPECT_THAT(Take(), IsEmpty());

    EXPECT_TRUE(ui::IsOverUi(user.CentreOf("title")));
    EXPECT_FALSE(ui::IsOverUi(user.CentreOf("title"), button));
    EXPECT_FALSE(ui::IsOverUi({300, 1800})) << "rows that the scroll view clips away";
}

TEST_F(UiTest, TogglesOfAGroupExcludeEachOther) {
    for (const std::string name : {"tea", "coffee", "sugar"}) {
        root.Find<ui::Toggle>(name).Changed().Add(&scope,
                                                  [=, this](bool on) { trace.push_back((on ? "+" : "-") + name); });
    }
    for (const auto* name : {"coffee", "coffee", "sugar", "sugar"}) user.Tap(name);
    root.Find<ui::Toggle>("sugar").SetOnWithoutNotice(true);
    // The second tap on coffee changes nothing, since the group keeps one choice on, while sugar
    // is outside the group and can go off again. The one that goes off reports before the one that
    // comes on, and the silent setter adds nothing.
    EXPECT_THAT(Take(), ElementsAre("-tea", "+coffee", "+sugar", "-sugar"));
}

TEST_F(UiTest, TextIsLiteralAndMeasuredAtOnce) {
    const auto title = root.Find<ui::Text>("title");
    const auto sheet = root.Find("sheet");
    const float line = title.Size().y, before = sheet.Size().y;
    title.SetText("<img src='x'>\n<b>二</b>");
    // No frame has passed, so the new height is there at once. Markup taken literally has one line
    // break and adds one line; read as markup it would measure differently.
    EXPECT_NEAR(sheet.Size().y, before + line, 2);

    title.SetSpans({{"<i>甲</i>  ", Color{1, 0, 0}}, {"&amp;\n乙"}});
    EXPECT_EQ(title.GetText(), "<i>甲</i>  &amp;\n乙");
}

TEST_F(UiTest, AnchoredItemsFollowTheirParentWithYUp) {
    const auto sheet = root.Find("sheet"), picture = root.Find("picture");
    EXPECT_THAT(picture.ScreenPosition(), HasXY(1125, 2436));
    sheet.SetAnchoredPosition({0, -100});
    EXPECT_THAT(sheet.ScreenPosition(), HasXY(562.5, -100));
    // Local positions count from the parent's centre: -100 on a screen 2436 high is -100 - 1218 =
    // -1318.
    EXPECT_THAT(sheet.LocalPosition(), HasXY(0, -1318));

    picture.SetParentKeepingPlace(sheet);
    EXPECT_THAT(picture.ScreenPosition(), HasXY(1125, 2436));
    sheet.MoveTo({0, 0}, 0.2f);
    // Two loops of 0.1 seconds end together with the move and leave no displacement behind.
    sheet.Shake({20, 0}, 0.1f).SetLoops(2, Loop::Yoyo);
    Advance(0.2f);
    // The sheet rose from -100 to 0 and took the picture with it, from 2436 to 2536.
    EXPECT_THAT(picture.ScreenPosition(), HasXY(1125, 2536));

    picture.SetParent(root);
    picture.Stretch();
    picture.SetOffsetMin({25, 36});
    picture.SetOffsetMax({-100, -400});
    // The offsets are insets from the parent's corners: 1125 - 25 - 100 = 1000 and 2436 - 36 - 400
    // = 2000.
    EXPECT_THAT(picture.Size(), HasXY(1000, 2000));
    screen::Resize({600, 1218});
    Frames();
    // The layout keeps its height of 2436 units, so 1218 pixels mean two units each and the width
    // becomes 1200. Less the same insets of 125, that is 1075.
    EXPECT_THAT(picture.Size(), HasXY(1075, 2000));
    picture.SetScreenPosition({10, 20});
    EXPECT_THAT(picture.ScreenPosition(), HasXY(10, 20));
}

TEST_F(UiTest, ItemsAreSceneObjectsThatCanBeHiddenOrderedAndDestroyed) {
    EXPECT_TRUE(root.Find("shownInside").IsActive());
    // Active by its own flag, yet not in effect, because something above it is hidden.
    EXPECT_FALSE(root.Find("shownInside").Object().IsActiveInHierarchy());
    EXPECT_FALSE(root.Find("hiddenInside").IsActive());

    const auto choices = root.Find("choices");
    const ui::Item chip(&root.FindTemplate("chip")->Instantiate(&choices.Object()));
    // Being first among the siblings also puts it leftmost in the row.
    chip.SetAsFirstSibling();
    EXPECT_LT(user.CentreOf("9").x, user.CentreOf("tea").x);
    EXPECT_EQ(choices.Children().front(), chip);

    auto& holder = SceneObject::Create("Holder");
    // An item can hang below a plain scene object and then follows that object's activity.
    root.Object().SetParent(&holder);
    holder.SetActive(false);
    EXPECT_THAT(user.Texts(), IsEmpty());
    holder.SetActive(true);
    choices.Object().Destroy();
    Frames();
    EXPECT_FALSE(chip);
    EXPECT_FALSE(user.Sees("茶"));
    EXPECT_TRUE(user.Sees("确定"));
}

TEST_F(UiTest, AFieldLimitsAndValidatesWholeCharactersAtTheCaret) {
    for (const auto* name : {"name", "story"}) {
        SCOPED_TRACE(name);
        const auto field = root.Find<ui::InputField>(name);
        field.SetCharacterLimit(5);
        field.SetValidator(&scope,
                           [](const std::string&, int, char16_t added) { return added == u'x' ? u'\0' : added; });
        field.Changed().Add(&scope, [&](const std::string& text) { trace.push_back(text); });

        user.Tap(name);
        user.Type("你x好");
        user.Type("x");
        field.SetSelection({1, 1});
        user.Type("😀😁");
        user.Type("ab");
        user.Hit(User::Key::Backspace);
        field.SetText("123456");
        // The limit of 5 counts UTF-16 units, in which an emoji takes two. The first emoji brings
        // the text to 4, the second would make 6 and is dropped whole, then "a" fits and "b" does
        // not. Rejected input raises no change, so the lone "x" leaves no entry.
        EXPECT_THAT(Take(), ElementsAre("你好", "你😀好", "你😀a好", "你😀好", "12345"));

        const float y = user.CentreOf(name).y;
        // Dragging leftwards past the text selects it backwards: the anchor stays at the end, 5,
        // and the focus goes to 0.
        user.Drag({900, y}, {-830, 0});
        EXPECT_EQ(field.GetSelection().anchor, 5);
        EXPECT_EQ(field.GetSelection().focus, 0);
    }
}

TEST_F(UiTest, AnEditEndsOnEnterOnATapElsewhereAfterItsClickAndOnHiding) {
    const auto field = root.Find<ui::InputField>("name");
    field.Selected().Add(Note("selected"));
    field.EndedEdit().Add(&scope, Note("ended"));
    field.KeyboardStatusChanged().Add(&scope, [&](ui::KeyboardStatus status) {
        if (status == ui::KeyboardStatus::Done) trace.push_back("done");
    });
    root.Find<ui::Button>("confirm").Clicked().Add(Note("click"));

    user.Tap("name");
    // A second tap on the field that already has the focus does not select it again.
    user.Tap("name");
    user.Hit(User::Key::Enter);
    EXPECT_THAT(Take(), ElementsAre("selected", "done", "ended"));
    user.Tap("name");
    user.Tap("confirm");
    // The click comes before the end of the edit, so a button's handler runs while the edit is
    // still open. "done" belongs to Enter and does not appear here.
    EXPECT_THAT(Take(), ElementsAre("selected", "click", "ended"));
    field.Focus();
    root.SetActive(false);
    Frames();
    EXPECT_THAT(Take(), ElementsAre("selected", "ended"));
}

TEST_F(UiTest, AKeyIsDownInTheFrameAfterItsPressUnlessAFieldHasTheFocus) {
    user.PressKey('r');
    EXPECT_TRUE(Keys::WentDown('R'));
    // Letters match in either case, whichever way the key was reported.
    EXPECT_TRUE(Keys::WentDown('r'));
    EXPECT_FALSE(Keys::WentDown('Q'));
    Frames();
    EXPECT_FALSE(Keys::WentDown('R')) << "one frame only";

    // The second argument marks a repeat of a held key, which is not a new press.
    user.PressKey('R', true);
    EXPECT_FALSE(Keys::WentDown('R')) << "held down";
    user.Tap("name");
    user.PressKey('R');
    EXPECT_FALSE(Keys::WentDown('R')) << "typed into the field";
}

TEST_F(UiTest, AScrollViewTakesOverADragCoastsAndSpringsBack) {
    const auto view = root.Find<ui::ScrollView>("scroll");
    root.Find<ui::Button>("row4").Clicked().Add(Note("click"));
    // Here 1 is the start and 0 the end of the content.
    EXPECT_EQ(view.NormalizedPosition(), 1);

    user.Drag(user.CentreOf("row4"), {0, 300});
    Advance(0.5f);
    EXPECT_NEAR(view.Offset(), 300, 1);
    // The drag began on a button, but once the view takes it over, the button gets no click.
    EXPECT_THAT(Take(), IsEmpty());
    user.Tap("row4");
    EXPECT_THAT(Take(), ElementsAre("click"));

    user.Flick(user.CentreOf("scroll"), {0, 640});
    Advance(2);
    EXPECT_NEAR(view.NormalizedPosition(), 0, 1e-4);
    user.TurnWheel(user.CentreOf("scroll"), -20);
    EXPECT_EQ(view.Offset(), 0);
    view.SetNormalizedPosition(0.5f);
    // Half of the scrollable distance, which is thus 1500.
    EXPECT_EQ(view.Offset(), 750);
}

TEST_F(UiTest, TheJoystickFollowsDragsOffTheUiAndLetsTapsThrough) {
    auto& joystick = SceneObject::Create("Joystick").AddComponent<ui::Joystick>();
    Vec2 axes{0};
    joystick.moveStarted.Add(Note("start"));
    joystick.moveEnded.Add(Note("end"));
    joystick.moved.Add(&scope, [&](Vec2 value) { axes = value; });

    const Vec2 open{800, 1500};
    user.TapAt(open);
    EXPECT_EQ(Touch::Current()->phase, Touch::Phase::Ended);
    user.Drag(user.CentreOf("title"), {0, 900});
    // Neither a tap without movement nor a drag that starts on the interface moves the joystick.
    EXPECT_THAT(Take(), IsEmpty());

    user.Press(open);
    user.MoveTo(open + Vec2(0, 54));
    // 54 units give half, so the full range is 108. The next move is 500 long and is cut to length
    // 1 with its direction kept: (-300, 400) becomes (-0.6, 0.8).
    EXPECT_THAT(axes, HasXY(0, 0.5));
    user.MoveTo(open + Vec2(-300, 400));
    EXPECT_THAT(axes, HasXY(-0.6, 0.8));
    EXPECT_THAT(user.CentreOf("joystick"), HasXY(open.x, open.y));
    EXPECT_FALSE(ui::IsOverUi(open));

    // Switching it off in the middle of a drag ends the move at once, and the later drag starts
    // none, so the trace has one "start" and one "end".
    joystick.SetActivated(false);
    user.Release();
    user.Drag(open, {100, 0});
    EXPECT_THAT(Take(), ElementsAre("start", "end"));
    EXPECT_FALSE(user.Sees("joystick"));
    Frames();
    // The ended touch stays readable for its frame and is gone in the next.
    EXPECT_FALSE(Touch::Current());
}

TEST_F(UiTest, TheSecondTapOfADoubleTapOnAButtonThatClosedItsDialogReachesNothing) {
    using Trace = std::vector<std::string>;
    const auto behind = Show("Closing");
    behind.Find<ui::Button>("close").Clicked().Add(Note("behind"));
    struct Case {
        const char* name;
        void (*close)(const ui::Item& dialog);
        bool overTheWorld;
    };
    const Case cases[] = {
        {"hidden, over a button", [](const ui::Item& dialog) { dialog.SetActive(false); }, false},
        {"destroyed, over the world", [](const ui::Item& dialog) { dialog.Object().Destroy(); }, true},
    };
    for (const auto& [name, close, overTheWorld] : cases) {
        SCOPED_TRACE(name);
        // Either a second button lies below the dialog's or nothing but the world does.
        behind.SetActive(!overTheWorld);
        Advance(1);
        const auto dialog = Show("Closing");
        // Captures the handles by value, since the listener belongs to the scope and outlives this
        // pass of the loop.
        dialog.Find<ui::Button>("close").OnClick(&scope, [this, dialog, close] {
            trace.push_back("closed");
            close(dialog);
        });
        const Vec2 at = user.CentreOf("关闭") + Vec2(60, 20);

        user.TapAt(at);
        user.TapAt(at);
        EXPECT_EQ(Take(), Trace{"closed"});
        EXPECT_TRUE(Touch::Current()->beganOnUi) << "not a tap on the world either";
        Advance(0.5f);
        user.TapAt(at);
        EXPECT_EQ(Take(), overTheWorld ? Trace{} : Trace{"behind"}) << "a tap of its own";
        EXPECT_EQ(Touch::Current()->beganOnUi, !overTheWorld);
    }

    // With the dialogs gone, this button does not vanish when clicked, so rapid taps on it both
    // count.
    behind.SetActive(true);
    user.Tap("关闭");
    user.Tap("关闭");
    EXPECT_THAT(Take(), ElementsAre("behind", "behind")) << "a button that stays takes both";

    Advance(1);
    const auto first = Show("Closing");
    first.Find<ui::Button>("close").OnClick(&scope, [this, first] {
        trace.push_back("first");
        first.SetActive(false);
        const auto next = Show("Closing");
        next.Find<ui::Button>("close").OnClick(&scope, [this, next] {
            trace.push_back("next");
            next.SetActive(false);
        });
    });
    user.Tap("关闭");
    user.Tap("关闭");
    EXPECT_THAT(Take(), ElementsAre("first", "next")) << "the dialog that the first opened takes the second";
}

TEST_F(UiTest, TheSecondTapOfADoubleTapDoesNotCloseTheSheetThatTheFirstOpened) {
    struct Case {
        const char* name;
        bool buttonGoes;
        Vec2 secondTapBy;
        float secondTapAfter;
    };
    const Case cases[] = {
        {"where the button was, which went", true, {0, 0}, 0},
        {"beside it, 150 ms later", true, {300, 0}, 0.15f},
        {"on the button, which the sheet covers", false, {0, 0}, 0},
    };
    // Lives outside the loop because the opener's handler assigns it through a reference.
    ui::Item sheet;
    for (const auto& [name, buttonGoes, by, after] : cases) {
        SCOPED_TRACE(name);
        Advance(1);
        const auto opener = Show("Closing");
        opener.Find<ui::Button>("close").OnClick(&scope, [this, &sheet, opener, goes = buttonGoes] {
            opener.SetActive(!goes);
            sheet = Show("Backdrop");
            // Copies the handle, so that this handler keeps to its own sheet when the variable is
            // given the next one.
            sheet.Find<ui::Button>("outside").OnClick(&scope, [this, shown = sheet] {
                trace.push_back("closed");
                shown.Object().Destroy();
            });
        });
        const Vec2 at = user.CentreOf("关闭");

        user.TapAt(at);
        Advance(after);
        // The second case taps 300 units to the side, and the sheet must still stay: its
        // protection does not depend on hitting the same spot.
        user.TapAt(at + by);
        EXPECT_TRUE(user.Sees("一张单子"));
        EXPECT_THAT(Take(), IsEmpty());
        Advance(0.5f);
        user.TapAt(at + by);
        EXPECT_THAT(Take(), ElementsAre("closed")) << "a tap of its own";
        opener.Object().Destroy();
    }
}

/// Acts on every tap on the world, in the frame that sees it end, as the world's avatars do.
class WorldTaps final : public Behaviour {
public:
    std::function<void()> act;

private:
    void Update() override {
        const auto touch = Touch::Current();
        // Passes over taps that began on the interface, including a swallowed second tap, which is
        // marked so as well.
        if (touch && touch->phase == Touch::Phase::Ended && !touch->beganOnUi) act();
    }
};

TEST_F(UiTest, OnlyABackdropThatTheFirstTapBroughtUpTakesNoSecondTap) {
    struct Case {
        const char* name;
        bool onTheWorld;
        bool buttonGoes;
        /// When the sheet comes up: in the tap's own handler, or two frames after it, as a reply or a push does.
        bool atOnce;
        // Whether the second tap is to be withheld from the sheet. That holds when the first tap
        // opened the sheet or closed the button under it; a sheet that merely happens to arrive
        // must close at once.
        bool guarded;
    };
    const Case cases[] = {
        {"a button that opens it", false, false, true, true},
        {"the world, where a tap opens it", true, false, true, true},
        {"a button that closes its dialog, and then a reply opens it", false, true, false, true},
        {"a button that stays, and then a push opens it", false, false, false, false},
        {"the world, with nothing there, and then a push opens it", true, false, false, false},
    };
    const Vec2 world{800, 1500};
    std::vector<Ref<SceneObject>> sheets;
    const auto open = [this, &sheets] {
        const auto sheet = Show("Backdrop");
        sheets.emplace_back(&sheet.Object());
        sheet.Find<ui::Button>("outside").OnClick(&scope, [this, sheet] {
            trace.push_back("closed");
            sheet.Object().Destroy();
        });
    };
    // Null between cases, which makes the world's handler ignore touches then.
    const Case* current = nullptr;
    const auto button = Show("Closing");
    button.Find<ui::Button>("close").OnClick(&scope, [&] {
        if (current->buttonGoes) button.SetActive(false);
        if (current->atOnce) open();
    });
    SceneObject::Create("World").AddComponent<WorldTaps>().act = [&] {
        if (current && current->onTheWorld && current->atOnce) open();
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.name);
        current = &tried;
        // Must precede the search for its centre, since an earlier case may have hidden it.
        button.SetActive(true);
        Advance(1);
        const Vec2 at = tried.onTheWorld ? world : user.CentreOf("关闭");

        user.TapAt(at);
        if (!tried.atOnce) {
            // Two frames are well within the interval of a double tap, so the sheet's origin, not
            // the delay, decides the outcome.
            Frames(2);
            open();
        }
        user.TapAt(at);
        if (tried.guarded) {
            EXPECT_TRUE(user.Sees("一张单子")) << "the second tap of a double tap";
            EXPECT_THAT(Take(), IsEmpty());
            Advance(0.5f);
            user.TapAt(at);
        }
        EXPECT_THAT(Take(), ElementsAre("closed"));
        current = nullptr;
        for (const auto& left : sheets) {
            // Clears what a failed case left open. Sheets already closed give a false reference or
            // are dying, and are not destroyed twice.
            if (left && !left->IsDying()) left->Destroy();
        }
        sheets.clear();
    }
}

TEST_F(UiTest, TwoQuickTapsOnOneSpotOfTheWorldAreMarkedADoubleTap) {
    const Vec2 world{800, 1500};
    const auto second = [] { return Touch::Current()->secondOfADoubleTap; };
    user.TapAt(world);
    EXPECT_FALSE(second());
    // A distance of 40 still counts as the same spot, while 300 further down does not.
    user.TapAt(world + Vec2(40, 0));
    EXPECT_TRUE(second());
    user.TapAt(world);
    EXPECT_TRUE(second()) << "the third, still within the interval of the first";
    Advance(0.5f);
    user.TapAt(world);
    EXPECT_FALSE(second()) << "a tap of its own";
    user.TapAt(world + Vec2(0, 300));
    EXPECT_FALSE(second()) << "elsewhere";
    user.Tap("确定");
    user.TapAt(world);
    EXPECT_FALSE(second()) << "after a tap on a button";
}

TEST_F(UiTest, TouchesThatCarryNoTimeAreTimedOnTheFramesClock) {
    // From here the simulated touches have no time of their own, and the interval has to come from
    // the frames.
    user.stampsTouches = false;
    const auto opener = Show("Closing");
    opener.Find<ui::Button>("close").OnClick(&scope, [this] {
        const auto sheet = Show("Backdrop");
        sheet.Find<ui::Button>("outside").OnClick(&scope, [this, sheet] {
            trace.push_back("closed");
            sheet.Object().Destroy();
        });
    });
    const Vec2 at = user.CentreOf("关闭");
    // Two rounds with the same button, so that the timing must also work when earlier taps lie
    // behind it.
    for (const auto* round : {"first", "later"}) {
        SCOPED_TRACE(round);
        Advance(1);
        user.TapAt(at);
        user.TapAt(at);
        EXPECT_TRUE(user.Sees("一张单子")) << "the second tap of a double tap";
        Advance(0.5f);
        user.TapAt(at);
        EXPECT_THAT(Take(), ElementsAre("closed")) << "a tap of its own";
    }
}

TEST_F(UiTest, ADragThatBeginsWhereAClosedDialogsButtonWasMovesTheJoystick) {
    auto& joystick = SceneObject::Create("Joystick").AddComponent<ui::Joystick>();
    joystick.moveStarted.Add(Note("walk"));
    joystick.moveEnded.Add(Note("stop"));
    const auto dialog = Show("Closing");
    dialog.Find<ui::Button>("close").OnClick(&scope, [this, dialog] {
        trace.push_back("closed");
        dialog.Object().Destroy();
    });
    const Vec2 at = user.CentreOf("关闭");

    user.TapAt(at);
    user.Drag(at, {0, 300});
    // A tap here would be swallowed as the second of a double tap, but a drag shows another intent
    // and must reach the joystick from its start.
    EXPECT_THAT(Take(), ElementsAre("closed", "walk", "stop"));
    EXPECT_FALSE(Touch::Current()->beganOnUi);
}

TEST_F(UiTest, TheIntervalOfADoubleTapIsRealTimeWhichALongFrameDoesNotStretch) {
    const auto behind = Show("Closing");
    behind.Find<ui::Button>("close").Clicked().Add(Note("behind"));
    const auto dialog = Show("Closing");
    dialog.Find<ui::Button>("close").OnClick(&scope, [this, dialog] {
        trace.push_back("closed");
        dialog.SetActive(false);
    });

    user.Tap("关闭");
    engine->Frame(1.5f);  // a stall, which the game clock counts as a third of a second
    user.Tap("关闭");
    // By the real time of 1.5 seconds these are two separate taps, so the button behind gets the
    // second.
    EXPECT_THAT(Take(), ElementsAre("closed", "behind"));
}

class Wired final : public ui::Widget {
public:
    float speed = 0;
    ui::Item target;
    std::vector<std::string> others;
    TemplatePtr part;

private:
    void Configure(const Fields& fields) override {
        // Falls back to 0 when the template gives no speed.
        speed = fields["speed"].Or(0.0f);
        target = ui::Item(fields["target"].Object());
        for (const auto& other : fields["others"].List()) others.push_back(other.Object()->Name());
        // Kept as a template, so that the owner can make copies of it later.
        part = fields["part"].AsTemplate();
    }
};

TEST_F(UiTest, ATemplateGivesEachCopyItsOwnFieldReferences) {
    // Comes before Show, which instantiates the template that uses the behaviour.
    RegisterBehaviours<Wired>();
    const ui::Item first = Show("Wired"), second = Show("Wired");
    const auto& wired = *second.GetComponent<Wired>();
    EXPECT_EQ(wired.speed, 2.5f);
    EXPECT_EQ(wired.target, second.Find("close"));
    // A reference resolved once for the template would make both copies point to the same button.
    EXPECT_NE(wired.target, first.Find("close"));
    EXPECT_THAT(wired.others, ElementsAre("close", "caption"));
    wired.part->Instantiate(&second.Object());
    EXPECT_TRUE(user.Sees("part"));
}

}  // namespace
}  // namespace vantoro
