/*
 * Opens panels, toasts and dialogs over the first scene, lets game time pass until they have
 * settled, and then takes screenshots and checks texts and colours. Look does the waiting and the
 * screenshot, and ColorOf reads a button's fill beside its caption. The tests share the UI root
 * and the toast service of the running client, so a test that shows several screens closes one
 * before it opens the next.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/screen.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/ui/panels/secondary_confirmation_panel.h"
#include "framework/ui/panels/tab_control_panel.h"
#include "support/client_test.h"
#include "support/near.h"
#include "support/sample_panels.h"

namespace vantoro {

// Declared out here because a declaration inside the unnamed namespace would name a different
// class. Show needs no more than the name.
class BlackMaskPanel;

namespace {

const Vec3 INK{0x2B, 0x2D, 0x42}, PAGE{0xF4, 0xF5, 0xFA}, PRIMARY{0x6C, 0x63, 0xFF}, DANGER{0xFC, 0x65, 0x6D};

/// The framework's screens in a real window, over the first scene. Each leaves a screenshot.
class FrameworkScreensTest : public ClientTest {
protected:
    FrameworkScreensTest() : ClientTest(Content::Sample, Mode::Window) {
        CopyBundles();
        StartResources();
    }

    void Look(const char* name) {
        Advance(0.6f);
        Screenshot(name);
    }
    /// Near its left end, clear of its caption.
    Vec3 ColorOf(const char* button) {
        // Size is in layout units and the colour is read in pixels, hence the factor. For a button
        // 200 units wide at 2 pixels per unit the point is 0.42 * 200 * 2 = 168 pixels left of the
        // centre, 32 inside the edge.
        return user.ColorAt(user.CentreOf(button) -
                            Vec2(0.42f * user.Find(button).Size().x * screen::PixelsPerUnit(), 0));
    }

    UIRoot& ui = *Root().UIRoot;
    UIToast& toast = *Root().UIToast;
};

TEST_F(FrameworkScreensTest, TheFirstSceneShowsATurningPlanetUnderItsTitle) {
    const auto& planet = *SceneObject::FindInScene("Planet");
    const Quat before = planet.Rotation();
    Look("launcher");
    // Look lets 0.6 s pass, so a turn of 3 means a speed of about 5 a second. The rotation has to
    // be taken before Look.
    EXPECT_NEAR(AngleBetween(before, planet.Rotation()), 3, 0.1f);
    const Vec3 middle = user.ColorAt(screen::Size() * Vec2(0.5f, 0.35f));
    EXPECT_GT(middle.g, middle.b) << "grass, not sky";
    EXPECT_TRUE(user.Sees("Vantoro"));
}

TEST_F(FrameworkScreensTest, ToastsAndDialogs) {
    toast.Toast("留言了哦");
    toast.Toast("这是一条比较长的提示，它会自动换行，并且在屏幕上多停留一会儿 🌟", true);
    Look("toast");
    // Gives both toasts time to go, so that they are not in the pictures of the dialogs.
    Advance(5);

    toast.ShowConfirmPanel({.title = "去打开麦克风权限", .isTips = false});
    Look("dialog");
    EXPECT_THAT(ColorOf("confirm"), IsNear(PRIMARY, 3));
    Answer("取消");
    toast.ShowConfirmPanel({.title = "网络断开了", .isShowCancel = false, .isTips = false});
    Look("dialog_single");
    Answer("确定");
    toast.ShowServerText("星球将在今晚 23:00 进行维护，预计持续 30 分钟。给你带来不便，敬请谅解。");
    Look("dialog_tips");
    Answer("我知道了");
    // Each dialog was answered before the next was asked for; this shows that the last one closed
    // as well.
    EXPECT_EQ(Dialog(), "");
}

TEST_F(FrameworkScreensTest, Sheets) {
    ui.Show<TabControlPanel>({{"TabControlList", std::vector<TabControl>{{"申请成为明星"}, {"什么是明星"}}}});
    Look("action_sheet");
    ui.ResetUI();
    for (const auto& [message, name] :
         {std::pair{"删除后，这条留言将无法恢复", "confirmation_sheet"}, {"", "confirmation_sheet_bare"}}) {
        ui.Show<SecondaryConfirmationPanel>({{"ConfirmationInfo", ConfirmationInfo{message, "删除", 39}}});
        Look(name);
        // Confirming a deletion has the danger colour, where the ordinary dialog above has the
        // primary one.
        EXPECT_THAT(ColorOf("confirm"), IsNear(DANGER, 3));
        ui.ResetUI();
    }
}

TEST_F(FrameworkScreensTest, TheMaskCoversEveryCornerAndThenClearsIt) {
    const Vec2 corner{1, 1};
    // Read before the mask is shown, to compare with once it has cleared.
    const Vec3 sky = user.ColorAt(corner);
    Root().GetSignedInUser = [] { return Vantoro::SignedInUser{.model = 100}; };
    ui.Show<BlackMaskPanel>();
    // The flag speaks of the view, not of the mask: false covers the screen and true uncovers it.
    Root().Event->Fire(BlackMaskEvent{.isOpen = false});
    // Catches the mask halfway. Look then adds 0.6 s, by which time it must be shut.
    Advance(0.35f);
    Screenshot("mask_closing");
    Look("mask_closed");
    for (const Vec2 point : {corner, screen::Size() - corner, screen::Size() / 2.0f + Vec2(70, 0)})
        EXPECT_THAT(user.ColorAt(point), IsNear(INK, 3));
    Root().Event->Fire(BlackMaskEvent{.isOpen = true});
    Advance(0.6f);
    EXPECT_THAT(user.ColorAt(corner), IsNear(sky, 3));
}

TEST_F(FrameworkScreensTest, AListBeforeAndAfterRowsAreInsertedAtItsHead) {
    RegisterBehaviours<PostRow>();
    AddPanel<ListPanel>();
    ui.Show<ListPanel>();
    auto& panel = *SceneObject::FindInScene<ListPanel>();
    panel.list->ChangeTipText("加载中");
    panel.list->RefCommentLoading(true);
    Look("list_before");
    // Row 101 is the fixed point: ten rows go in ahead of it, and the refresh must leave it where
    // the user was reading.
    const Vec2 place = user.CentreOf(PostRow::Words(101));
    panel.InsertAtHead(10);
    panel.list->RefreshCellsNoMove();
    Look("list_after");
    EXPECT_LT(glm::distance(user.CentreOf(PostRow::Words(101)), place), 0.01f);
    EXPECT_FALSE(user.Sees(PostRow::Words(99))) << "the card's place stays empty until the list moves";
    // The list fills the empty place only when it moves, so one notch of the wheel brings row 99
    // into view.
    user.TurnWheel(user.CentreOf("list"), -1);
    Look("list_scrolled_to_the_new_rows");
    EXPECT_TRUE(user.Sees(PostRow::Words(99)));
}

TEST_F(FrameworkScreensTest, AModelFromABundleInsideAScreenAndAForm) {
    AddPanel<ShowroomPanel>();
    ui.Show<ShowroomPanel>();
    Look("preview");
    EXPECT_THAT(ColorOf("preview"), IsNear(PAGE, 3));
    // The left end has the page's colour and the middle has not, so the model is drawn without a
    // backdrop of its own.
    EXPECT_THAT(user.ColorAt(user.CentreOf("preview")), Not(IsNear(PAGE, 10)));
    user.Tap("关闭");

    AddPanel<FormPanel>();
    ui.Show<FormPanel>();
    user.Find("me").GetComponent<AvatarWidget>()->OnShow("101", true);
    const std::pair<const char*, const char*> entries[] = {
        {"name", "这个名字实在是太长太长了，已经超过了二十个字"},
        {"chat", "大家好 👋 今天一起去广场踢球吧，然后去咖啡店坐坐"}};
    for (const auto& [field, words] : entries) {
        // Typing goes to the field that has the focus, so each one is tapped first.
        user.Tap(field);
        user.Type(words);
    }
    // Starts at the third character and runs across the emoji, so the highlight is drawn over both
    // kinds of glyph.
    user.Find("chat").As<ui::InputField>().SetSelection({2, 9});
    Look("form");
}

}  // namespace
}  // namespace vantoro
