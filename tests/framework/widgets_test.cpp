/*
 * Drives the form widgets and the recycling list as a user would, with taps, typing, drags and
 * held presses, and checks what is then on screen. One fixture shows a form panel whose widgets
 * are looked up by name; the other shows a list panel whose posts the tests change themselves
 * before telling the list to refresh. Both copy the bundles and start the resources before they
 * add and show their panel. Much of the timing and many of the limits are pinned from both sides,
 * with one value just short and one just past.
 */
#include "engine/device/activity.h"
#include "engine/device/device.h"
#include "engine/ui/screen.h"
#include "framework/resources/asset_load.h"
#include "framework/ui/widgets/input_del_emoji.h"
#include "framework/ui/widgets/super_button.h"
#include "framework/ui/widgets/super_input_field.h"
#include "support/client_test.h"
#include "support/sample_panels.h"

namespace vantoro {
namespace {

// Recurses once per repetition and ends at zero, so the count must not be negative.
std::string Repeated(const std::string& text, int times) {
    return times == 0 ? "" : text + Repeated(text, times - 1);
}

class WidgetsTest : public ClientTest {
protected:
    WidgetsTest() : ClientTest(Content::Sample) {
        CopyBundles();
        StartResources();
        AddPanel<FormPanel>();
        Root().UIRoot->Show<FormPanel>();
        Frames();
    }

    ui::InputField Field(const char* name) { return user.Find(name).As<ui::InputField>(); }
    std::string Remaining(const char* field) { return Field(field).Find<ui::Text>("RemainText").GetText(); }
    bool TakesClicks(const char* button) { return user.Find(button).As<ui::Button>().IsInteractable(); }
    float BarLift() { return user.Find("bar").AnchoredPosition().y; }
};

TEST_F(WidgetsTest, AFieldCountsDownToItsShownLimitAndItsButtonFollows) {
    struct Case {
        std::string text, remaining;
        bool valid;
    };
    // The shown limit is 20, and the countdown stays blank up to 14 characters. It counts the
    // spaces at the end, while validity trims them: 20 characters and two spaces show -2 yet are
    // valid. The emoji counts as two, so 19 + 2 = 21 is too long. Of 40 typed characters 29 are
    // taken, hence -9.
    const Case cases[] = {{"\u3000 ", "", false},
                          {Repeated("字", 14), "", true},
                          {Repeated("字", 15), "5", true},
                          {Repeated("字", 20) + "  ", "-2", true},
                          {Repeated("字", 19) + "😀", "-1", false},
                          {Repeated("字", 40), "-9", false}};
    user.Tap("name");
    for (const auto& [text, remaining, valid] : cases) {
        SCOPED_TRACE(text);
        // Typing adds to what is there, so the text of the case before has to go first.
        Field("name").SetText("");
        user.Type(text);
        EXPECT_EQ(Remaining("name"), remaining);
        EXPECT_EQ(TakesClicks("save"), valid);
        EXPECT_FLOAT_EQ(user.Find("save").Children().front().Alpha(), valid ? 1 : 0.65f);
    }

    Field("name").SetText("甲");
    // This button needs both fields filled; one is not enough.
    EXPECT_FALSE(TakesClicks("saveAll"));
    Field("bio").SetText("乙");
    EXPECT_TRUE(TakesClicks("saveAll"));
    // Zero lifts the cap on the text, so all 50 characters stay, but the countdown goes blank and
    // the button takes no clicks.
    Field("name").GetComponent<SuperInputField>()->ForEndOfFrameCharacterLimit(0);
    Field("name").SetText(Repeated("x", 50));
    EXPECT_EQ(Field("name").GetText(), Repeated("x", 50));
    EXPECT_FALSE(TakesClicks("save") || !Remaining("name").empty());
}

TEST_F(WidgetsTest, ARichButtonDoesNotTrimAndKeepsToTheShownLimit) {
    // Spaces alone are valid here, unlike in the name field. The countdown appears only at the
    // limit itself: 100 shows 0 and 101 shows -1.
    for (const auto& [length, valid] : {std::pair{1, true}, {100, true}, {101, false}, {0, false}}) {
        Field("chat").SetText(Repeated(" ", length));
        EXPECT_EQ(TakesClicks("send"), valid) << length;
        EXPECT_EQ(Remaining("chat"), length < 100 ? "" : std::to_string(100 - length));
    }
}

TEST_F(WidgetsTest, FieldsGrowWithTheirTextAndAFullOneCanBeDraggedUpAndDown) {
    const auto bio = Field("bio"), chat = Field("chat"), plain = Field("plain");
    // What a one-line field of height 102 has around its editor. It is taken before the text is
    // set, as the editor grows with its lines.
    const float spacing = 102 - chat.Editor().Size().y;
    for (const auto& field : {bio, chat, plain}) field.SetText("一\n二\n三");
    EXPECT_NEAR(chat.Size().y, 3 * 48.04f + 2 * spacing, 0.01);
    EXPECT_GT(plain.Size().y, plain.Editor().Size().y);
    // The height at which this field stops growing; from there its content scrolls inside it.
    EXPECT_EQ(bio.GetComponent<SuperInputField>()->CurInputHeight, 169);

    const auto content = bio.Find("content");
    // The drag goes further than the content can, and sideways too. The content must stop where
    // its end meets the field's, at 169 less its own height, with x still 0.
    user.Drag(user.CentreOf("bio"), {200, -300});
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0, 169 - content.Size().y));
    EXPECT_LT(content.AnchoredPosition().y, 0);
    for (const auto& field : {bio, chat}) {
        field.SetText("");
        EXPECT_NEAR(field.Size().y, 102, 1);
    }
}

TEST_F(WidgetsTest, ATapKeepsItsCaretAndOpensTheKeyboardAndCodeFocusesAtTheEndOfTheFrame) {
    int keyboards = 0;
    Engine::Use<Activity>().called.Add(&Root(),
                                       [&](std::string_view method) { keyboards += method == "ShowKeyBoard"; });
    const auto name = Field("name");
    name.SetText("一二三");
    // Lands just behind the first of the three characters, so the typed one goes in there and not
    // at the end.
    user.TapAt({90 + 48 + 42, user.CentreOf("name").y});
    user.Type("又");
    EXPECT_EQ(name.GetText(), "一又二三");
    EXPECT_EQ(keyboards, 1);

    Field("bio").GetComponent<SuperInputField>()->ActivateInputField();
    // The focus has not moved yet in the frame of the call; it does so once frames have run.
    EXPECT_TRUE(name.IsFocused());
    Frames();
    EXPECT_TRUE(Field("bio").IsFocused() && !name.IsFocused());
}

TEST_F(WidgetsTest, EmojiAreKeptOutUntilThePatternsAreCleared) {
    user.Tap("plain");
    // The removed range runs from U+2702 to U+27B0 with both ends included; the neighbours on
    // either side, U+2701 and U+27B1, stay.
    user.Type("\u2701\u2702好😀\u27B0\u27B1");
    EXPECT_EQ(user.Find("mirror").As<ui::Text>().GetText(), "\u2701好\u27B1");
    Field("plain").GetComponent<InputDelEmoji>()->ClearPatterns();
    user.Type("😀");
    EXPECT_EQ(Field("plain").GetText(), "\u2701好\u27B1😀");
}

TEST_F(WidgetsTest, ALongPressIsReportedOnceAndDoesNotCancelTheClick) {
    std::string heard;
    // The save button takes clicks only while the name is valid.
    Field("name").SetText("甲");
    user.Find("save").GetComponent<SuperButton>()->PointerLongPress = {&Root(),
                                                                       [&](bool held) { heard += held ? '+' : '-'; }};
    user.Find("save").As<ui::Button>().OnClick(&Root(), [&] { heard += 'c'; });
    user.Find("hold").GetComponent<LongClick>()->OnLongClick.Add(&Root(), [&] { heard += 'L'; });
    // In turn the presses give "c", "+-c", nothing, "L" and "L". A release after a long press
    // reports the end of the hold before the click, and three seconds of holding still give one
    // "L".
    for (const auto& [button, seconds] :
         {std::pair{"save", 0.4f}, {"save", 2}, {"hold", 0.9f}, {"hold", 3}, {"hold", 1.1f}}) {
        user.Press(user.CentreOf(button));
        Advance(seconds);
        user.Release();
    }
    EXPECT_EQ(std::exchange(heard, {}), "c+-cLL");

    Field("name").Focus();
    user.Press(user.CentreOf("save"));
    Advance(1);
    // Leaving the button ends the hold without a release and without a click.
    user.MoveTo({0, 0});
    EXPECT_EQ(heard, "+-");
    EXPECT_FALSE(Field("name").IsFocused());
}

TEST_F(WidgetsTest, HoldingARichFieldOffersToPasteAtTheEndForTwoSeconds) {
    device::SetClipboardText("世界");
    Field("chat").SetText("你好");
    // The first round lets the offer run out and the second takes it, so the clipboard's text is
    // added once. The offer comes between 0.4 and 0.6 seconds of holding.
    for (const bool pastes : {false, true}) {
        user.Press(user.CentreOf("chat"));
        Advance(0.4f);
        EXPECT_FALSE(user.Sees("粘贴"));
        Advance(0.2f);
        user.Release();
        EXPECT_EQ(user.Find("CopyBut").AnchoredPosition(), Vec2(10, 102));
        pastes ? user.Tap("粘贴") : Advance(2);
        EXPECT_FALSE(user.Sees("粘贴"));
    }
    EXPECT_EQ(Field("chat").GetText(), "你好世界");
}

TEST_F(WidgetsTest, ABarRisesWithTheKeyboardWhoseHeightIsScaledOnlyOnce) {
    // At this window size a reported pixel counts as two units: 50 lifts the bar to 100. Selecting
    // the field lifts it to 1000 at least, and 475 gives 950 and then 1020, so the height is not
    // doubled again on select.
    screen::Resize({563, 1218});
    Frames();
    auto& activity = Engine::Use<Activity>();
    for (const auto& [pixels, onNotice, onSelect] :
         {std::tuple{"0", 40, 1000}, {"50", 100, 1000}, {"450", 900, 1000}, {"475", 950, 1020}}) {
        SCOPED_TRACE(pixels);
        activity.ReportKeyboardHeight(pixels);
        EXPECT_EQ(BarLift(), onNotice);
        user.Tap("chat");
        EXPECT_EQ(BarLift(), onSelect);
        // Puts the bar back to its resting 40, so that each round starts alike.
        user.Hit(User::Key::Escape);
        EXPECT_EQ(BarLift(), 40);
    }

    user.Tap("chat");
    user.Type("草稿");
    const auto bar = user.Find("bar");
    // A bar that is switched off misses the report, which would have lifted it to 600, and its
    // field loses the draft.
    bar.SetActive(false);
    activity.ReportKeyboardHeight("300");
    bar.SetActive(true);
    EXPECT_EQ(BarLift(), 40);
    EXPECT_EQ(Field("chat").GetText(), "");
}

TEST_F(WidgetsTest, AnAvatarShowsAPortraitOrACountAndTakesTapsOnlyForAListener) {
    const auto item = user.Find("me");
    auto& avatar = *item.GetComponent<AvatarWidget>();
    // A model that is not known, or is empty, falls back to the same portrait.
    for (const auto& [model, name] : {std::pair{"100", "pip"}, {"999", "nia"}, {"", "nia"}}) {
        avatar.OnShow(model, false);
        EXPECT_EQ(item.Find<ui::Image>("portrait").GetTexture(),
                  AssetLoad::Instance().LoadAsset<Texture>(fmt::format("avatars/{}/HeadPortrait.png", name)));
    }
    // Without a listener the avatar does not count as UI under the pointer.
    EXPECT_FALSE(ui::IsOverUi(user.CentreOf("me"), item) || user.Sees("background"));
    int taps = 0;
    avatar.OnClick({&Root(), [&] { ++taps; }});
    user.Tap("me");
    avatar.OnShowNumber(12);
    EXPECT_TRUE(user.Sees("12") && user.Sees("background") && !user.Sees("portrait"));
    // Drops the listener as well: the tap after the next show is not counted, so the total stays
    // 1.
    avatar.OnDestroys();
    avatar.OnShow("100", true);
    user.Tap("me");
    EXPECT_EQ(taps, 1);
}

// Shows a list of thirty posts numbered 100 to 129, and finds rows by the words of their post.
class ScrollListTest : public ClientTest {
protected:
    ScrollListTest() : ClientTest(Content::Sample) {
        CopyBundles();
        StartResources();
        RegisterBehaviours<PostRow>();
        AddPanel<ListPanel>();
        Root().UIRoot->Show<ListPanel>();
        panel = SceneObject::FindInScene<ListPanel>();
        list = panel->list;
    }

    bool Sees(int post) { return user.Sees(PostRow::Words(post)); }
    float PlaceOf(int post) { return user.CentreOf(PostRow::Words(post)).y; }
    // Takes a position in the posts, not a post's number: at first, 3 is post 103. The data has to
    // shrink before the list is told which index went.
    void Delete(int index) {
        panel->posts.erase(panel->posts.begin() + index);
        list->DelInfoRefresh(index);
        Advance(1);
    }

    Ref<ListPanel> panel;
    Ref<RecyclingScrollList> list;
};

TEST_F(ScrollListTest, RowsInsertedAtTheHeadLeaveThoseInViewWhereTheyAre) {
    // Once at the head and once scrolled away from it, as the place must hold in both. The two
    // rounds add twenty posts, so the first is then 80.
    for (const float scrolled : {0.0f, 700.0f}) {
        user.Drag(user.CentreOf("list"), {0, scrolled});
        const float place = PlaceOf(106);
        panel->InsertAtHead(10);
        list->RefreshCellsNoMove();
        Advance(0.5f);
        EXPECT_NEAR(PlaceOf(106), place, 0.01);
    }
    for (int turn = 0; turn < 10; ++turn) user.TurnWheel(user.CentreOf("list"), -5);
    EXPECT_TRUE(Sees(80));
}

TEST_F(ScrollListTest, AtTheHeadARebindStartsAtTheItemItIsGiven) {
    ASSERT_LT(list->Viewport().Offset(), 0) << "the head shows the start margin";
    panel->InsertAtHead(10);
    list->RefreshCellsNoMove();
    Advance(0.5f);
    EXPECT_EQ(list->FirstShown(), 10);
    // Post 103 has moved to index 13. The list then starts one before the deleted index, at 12,
    // and likewise at 2 after the deletion of 3 below.
    Delete(3 + 10);
    EXPECT_EQ(list->FirstShown(), 12);

    list->RefillFromStart();
    Delete(3);
    EXPECT_EQ(list->FirstShown(), 2);
    EXPECT_TRUE(Sees(92) && !Sees(90));
    user.TurnWheel(user.CentreOf("list"), -1);
    Advance(0.5f);
    EXPECT_LT(list->FirstShown(), 2) << "the rows before come as the list scrolls";
}

TEST_F(ScrollListTest, AListOpensAtItsOwnEndAndKeepsItsPlaceAroundADeletion) {
    panel->posts.push_back(130);
    list->AddInfoRefresh();
    EXPECT_EQ(list->NormalizedPosition(), 0);
    // With 130 added there are 31 posts. This takes out 100, so index 3 is then 104.
    Delete(0);
    EXPECT_TRUE(Sees(101) && !Sees(100));
    Delete(3);
    EXPECT_TRUE(Sees(103) && Sees(105) && !Sees(104));

    list->IsReverseDirection = true;
    list->RefreshInfo();
    const float foot = PlaceOf(130);
    EXPECT_EQ(list->NormalizedPosition(), 1);
    // The posts are now 101 to 103 and 105 to 130, which makes index 26 post 128. After that the
    // last index is 27, post 130.
    Delete(26);
    EXPECT_NEAR(PlaceOf(130), foot, 0.1) << "no gap is left under the last row";
    Delete(27);
    EXPECT_TRUE(Sees(129) && !Sees(130));
    EXPECT_EQ(list->NormalizedPosition(), 1);

    panel->posts.push_back(131);
    list->AddInfoRefresh();
    EXPECT_TRUE(Sees(131));
    EXPECT_EQ(list->NormalizedPosition(), 1) << "an item added to a reversed list shows at its foot";
}

TEST_F(ScrollListTest, TheCardShowsAtTheHeadIsParkedOutOfSightAndIsMadeAgainAfterAClear) {
    // The rows alive outside this list. After a clear the number must be back to this, so the
    // list's rows are really gone and not just hidden.
    const int before = PostRow::living - static_cast<int>(list->Content().Children().size());
    for (int round = 0; round < 2; ++round) {
        list->ChangeTipText("共 30 条");
        EXPECT_FALSE(user.Sees("- 共 30 条 -"));
        // The text is set while the card is hidden; only this brings it into view, above the first
        // row.
        list->RefCommentLoading(true);
        EXPECT_GT(user.CentreOf("- 共 30 条 -").y, PlaceOf(100));
        list->LoadingCard()->SetIsEnd(true);
        list->HideCommentLoading();
        EXPECT_FALSE(user.Sees("- 到顶了 -"));

        // The card is shown again so that the clear meets one in use. The refresh afterwards fills
        // the list for the second round, which needs a new card.
        list->RefCommentLoading(true);
        list->ClearAllItem();
        EXPECT_THAT(list->Content().Children(), IsEmpty());
        EXPECT_EQ(PostRow::living, before);
        list->RefreshInfo();
    }
}

}  // namespace
}  // namespace vantoro
