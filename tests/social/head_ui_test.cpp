/*
 * Exercises what floats over avatars: name labels with their outlines, the buttons over the user's
 * own avatar, and the command sheet that a tap on another avatar opens. Tests push players in, run
 * frames so that the UI catches up, and compare its positions with points projected from the
 * world. Others play taps against simulated time, to tell a double tap from two single ones and a
 * touch on the UI from one on the world. Where the server has a say, a test looks at the request
 * first and at the visible change after the answer.
 */
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen.h"
#include "framework/ui/ui_toast.h"
#include "session/screens/setting_panel.h"
#include "social/friends/mine_panel.h"
#include "social/friends/motify_account_panel.h"
#include "social/head_fixture.h"
#include "social/moderation/command_panel.h"
#include "social/moods/mood_msg_input_panel.h"
#include "social/stage/public_mic_apply_panel.h"
#include "world/components/avatar_markers.h"
#include "world/components/character_ani_com.h"
#include "world/components/character_model_com.h"
#include "world/components/foot_ball_field_com.h"
#include "world/components/place_com.h"

namespace vantoro {
namespace {

TEST_F(HeadUITest, EveryAvatarHasALabelOverItInItsColourUntilItLeaves) {
    auto mia = Player("mia", 9000, 5000);
    // From these three settings come the suffix and the two icons expected for mia below. Kai has
    // none of them and gets neither.
    mia.set_scenestatus(2);
    mia.mutable_tag()->set_star(true);
    mia.set_lma(true);
    Appear({mia, Player("kai", 6000, 5000)});
    Frames();

    ASSERT_THAT(Labels(), SizeIs(3));
    // Channels run from 0 to 1, so 252 of 255 is about 0.988. The tolerance of 0.01 used below
    // allows for about two and a half steps of 255. The user's own name has a colour apart from
    // the others'.
    const struct {
        std::string uid, text;
        Color color;
        int icons;
    } expected[] = {{UID, "阿u1", {252 / 255.f, 101 / 255.f, 109 / 255.f}, 0},
                    {"mia", "阿mia(在忙)", {87 / 255.f, 63 / 255.f, 80 / 255.f}, 2},
                    {"kai", "阿kai", {87 / 255.f, 63 / 255.f, 80 / 255.f}, 0}};
    for (const auto& [uid, text, color, icons] : expected) {
        SCOPED_TRACE(uid);
        auto* label = LabelOf(uid);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->Text(), text);
        const auto shown = label->Root().Find("nameText").Get<Color>("color");
        EXPECT_NEAR(shown.r, color.r, 0.01f);
        EXPECT_NEAR(shown.g, color.g, 0.01f);
        EXPECT_NEAR(shown.b, color.b, 0.01f);
        EXPECT_THAT(label->Root().Find("stateIcons").Children(), SizeIs(icons));
        // The name stands 1.75 above the avatar's position, and may be one pixel off.
        const Vec2 over = OnScreen(Avatar(uid).GetSceneObject().Position() + 1.75f * UP);
        EXPECT_NEAR(glm::distance(label->Root().Find("nameText").ScreenPosition(), over), 0, 1);
    }

    // To remove an avatar, its uid and kind 3 are enough.
    msg::playerDSV gone;
    gone.mutable_base()->set_uid("mia");
    Appear({gone}, 3);
    Frames();
    EXPECT_FALSE(LabelOf("mia"));
    EXPECT_THAT(Labels(), SizeIs(2));
}

TEST_F(HeadUITest, EachNameHasItsOutlineUnderItWhichHidesAndGoesWithIt) {
    // Read anew on each call, since outlines come and go during the test.
    const auto outlines = [] { return Panel().Find("nameOutlines").Children(); };
    // Finds an outline by its text, so the names in one test must differ. The label of that uid
    // must still exist, because it is dereferenced; an empty item comes back when no outline
    // matches.
    const auto outlineOf = [&](const std::string& uid) {
        for (const auto& outline : outlines()) {
            if (outline.Get<std::string>("text") == LabelOf(uid)->Text()) return outline;
        }
        return ui::Item();
    };
    auto mia = Player("mia", 9000, 5000);
    mia.mutable_base()->set_nickname("米娅🌸");
    Appear({Player("kai", 6000, 5000), mia});
    Frames();
    ASSERT_THAT(outlines(), SizeIs(3));
    // Mia is left out because her outline is hidden, which is checked after the loop.
    for (const auto* uid : {UID, "kai"}) {
        SCOPED_TRACE(uid);
        const auto name = LabelOf(uid)->Root().Find("nameText");
        const auto outline = outlineOf(uid);
        ASSERT_TRUE(outline);
        EXPECT_TRUE(outline.Get<bool>("visible"));
        // Its middle, over the point under the name's bottom from which the name is placed.
        const Vec2 middle = name.ScreenPosition() + Vec2(0, 1.1f * name.Size().y * screen::PixelsPerUnit());
        EXPECT_NEAR(glm::distance(outline.ScreenPosition(), middle), 0, 1);
    }
    EXPECT_FALSE(outlineOf("mia").Get<bool>("visible")) << "a name with an emoji has an outline of its own making";

    user.TapAt(BodyOf(UID));
    ASSERT_TRUE(ButtonsOpen());
    EXPECT_FALSE(outlineOf(UID).Get<bool>("visible")) << "the own name gives way to the buttons";

    msg::playerDSV gone;
    gone.mutable_base()->set_uid("kai");
    Appear({gone}, 3);
    Frames();
    // Three outlines were there, and kai's must go together with his label.
    EXPECT_THAT(outlines(), SizeIs(2));
}

TEST_F(HeadUITest, OnThePitchANameTakesItsSidesColourOnceTheRosterListsIt) {
    Appear({Player("kai", 6000, 5000), Player("mia", 9000, 5000)});
    Frames();
    const auto colourOf = [](const std::string& uid) {
        return LabelOf(uid)->Root().Find("nameText").Get<Color>("color");
    };
    const auto expect = [&](const std::string& uid, const char* colour) {
        SCOPED_TRACE(uid);
        // The conversion yields an optional that is dereferenced here, so the constant has to
        // parse. Alpha takes no part in the comparison that follows.
        const Color shown = colourOf(uid), wanted = *text::ToColor(colour);
        EXPECT_NEAR(glm::distance(Vec3(shown.r, shown.g, shown.b), Vec3(wanted.r, wanted.g, wanted.b)), 0, 0.01f);
    };
    // Both stand on the pitch, but standing there is not enough: mia keeps the plain colour until
    // the roster lists her.
    for (const auto* uid : {"kai", "mia"}) Avatar(uid).GetComponent<PlaceCom>()->CurPlayerPlace = PlayerPlace::FootBall;
    // The roster sits on the user's own avatar and decides the colours of the other players'
    // names.
    auto& roster = *Avatar(UID).GetComponent<FootBallFieldCom>();
    msg::basePlayer kai, mia;
    kai.set_uid("kai");
    mia.set_uid("mia");
    roster.AddPlayer(kai, true);
    Frames();
    expect("kai", CharacterNameUI::RED_TEAM_COLOR);
    expect("mia", CharacterNameUI::CHARACTER_NAME_COLOR);

    roster.AddPlayer(mia, false);
    // Kai stays in the roster but leaves the pitch, and that alone takes his side's colour away.
    Avatar("kai").GetComponent<PlaceCom>()->CurPlayerPlace = PlayerPlace::Nil;
    Frames();
    expect("mia", CharacterNameUI::BLUE_TEAM_COLOR);
    expect("kai", CharacterNameUI::CHARACTER_NAME_COLOR);
    EXPECT_EQ(LabelOf("kai")->Text(), "阿kai");
}

TEST_F(HeadUITest, ANameOffTheScreenOrBehindTheCameraIsHiddenUntilItComesBack) {
    Appear({Player("kai", 6000, 5000)});
    Frames();
    // This handle is kept through all the moves below, so the label has to be hidden and shown
    // again, not replaced.
    const auto name = LabelOf("kai")->Root().Find("nameText");
    ASSERT_TRUE(name.IsActive());
    auto& body = Avatar("kai").GetSceneObject();
    const Vec3 home = body.Position();
    const auto& camera = Camera::Main()->Object();
    const Vec3 ahead = camera.Rotation() * Vec3(0, 0, 1);
    // Two separate cases: 20 units behind the camera, and 400 units to the side. A point behind a
    // camera can project to coordinates inside the screen, so a check of the screen's bounds would
    // not be enough for the first.
    for (const Vec3 away : {camera.Position() - 20.0f * ahead, home + Vec3(400, 0, 0)}) {
        body.SetPosition(away);
        Frames();
        EXPECT_FALSE(name.IsActive()) << "a name is not drawn where its avatar is not";
    }
    body.SetPosition(home);
    Frames();
    EXPECT_TRUE(name.IsActive());
    EXPECT_NEAR(glm::distance(name.ScreenPosition(), OnScreen(home + 1.75f * UP)), 0, 1);
}

TEST_F(HeadUITest, ASeatedAvatarsLabelMovesByTheSeatOffsetAndBackWhenItStands) {
    Appear({Player("kai", 6000, 5000)});
    Frames();
    const Vec3 origin = Avatar("kai").GetSceneObject().Position();
    // The vertical part of the offset is subtracted: the name stood 1.75 up, and 1.75 - 0.5 gives
    // the 1.25 expected below, while x grows by 0.2.
    Root().Event->FireNow(InteraciontOffsetEvent{.UID = "kai", .Offset = {0.2f, 0.5f}});
    // An offset meant for another uid must leave kai's label where it is.
    Root().Event->FireNow(InteraciontOffsetEvent{.UID = "somebody else", .Offset = {3, 3}});
    Frames();
    const auto text = LabelOf("kai")->Root().Find("nameText");
    EXPECT_NEAR(glm::distance(text.ScreenPosition(), OnScreen(origin + Vec3(0.2f, 1.25f, 0))), 0, 1);

    // Without an offset the event carries zero, which puts the label back at 1.75.
    Root().Event->FireNow(InteraciontOffsetEvent{.UID = "kai"});
    Frames();
    EXPECT_NEAR(glm::distance(text.ScreenPosition(), OnScreen(origin + Vec3(0, 1.75f, 0))), 0, 1);
}

TEST_F(HeadUITest, AShortTapOnTheOwnAvatarOpensItsButtonsAndATapElsewhereClosesThem) {
    ASSERT_FALSE(ButtonsOpen());
    user.TapAt(BodyOf(UID));
    ASSERT_TRUE(ButtonsOpen());
    EXPECT_FALSE(LabelOf(UID)->Root().IsActive()) << "the own label gives way to the buttons";
    EXPECT_TRUE(Buttons("userInHomeButtons").IsActive());
    EXPECT_FALSE(Buttons("userInGameButtons").IsActive()) << "a home has no home button";
    // The panel is anchored at the height at which the name stood.
    const Vec2 head = OnScreen(Avatar(UID).GetSceneObject().Position() + 1.75f * UP);
    EXPECT_NEAR(glm::distance(Buttons("butsPanel").ScreenPosition(), head), 0, 1);

    // On the card, below the buttons: the card stands clear of its point, with its arrow under it.
    user.TapAt(Buttons("butsPanel").ScreenPosition() + Vec2(0, 90));
    EXPECT_TRUE(ButtonsOpen()) << "a tap on the UI is the UI's";
    // Screen y grows upwards, so this point lies 400 pixels below the body, clear of the avatar
    // and the card.
    user.TapAt(BodyOf(UID) + Vec2(0, -400));
    EXPECT_FALSE(ButtonsOpen());
    // The label is expected back after a frame, while the buttons have closed with the tap itself.
    Frames();
    EXPECT_TRUE(LabelOf(UID)->Root().IsActive());

    // Held for 1.2 s and released on the same spot, so that the duration alone makes the
    // difference.
    user.Press(BodyOf(UID));
    Advance(1.2f);
    user.Release();
    EXPECT_FALSE(ButtonsOpen()) << "a long press is no tap";
}

TEST_F(HeadUITest, TheButtonsStayClosedWhileTheAvatarRunsAndCloseWhenItStarts) {
    auto& ani = *Avatar(UID).GetComponent<CharacterAniCom>();
    ani.SetAniState(CharacterAnimEnum::run);
    user.TapAt(BodyOf(UID));
    EXPECT_FALSE(ButtonsOpen());

    // Sitting does not keep the buttons closed, as running does.
    ani.SetAniState(CharacterAnimEnum::sit);
    user.TapAt(BodyOf(UID));
    ASSERT_TRUE(ButtonsOpen());
    ani.SetAniState(CharacterAnimEnum::run);
    // The change of animation is noticed in a frame, not inside SetAniState, so one must run
    // before the check.
    Frames();
    EXPECT_FALSE(ButtonsOpen());
}

TEST_F(HeadUITest, ChoosingASeatSwallowsTheTapThatChoseIt) {
    // The event holds for one tap: the first below is swallowed and the second opens the buttons.
    Root().Event->FireNow(InteractionPlayerEvent{});
    user.TapAt(BodyOf(UID));
    EXPECT_FALSE(ButtonsOpen());
    user.TapAt(BodyOf(UID));
    EXPECT_TRUE(ButtonsOpen());
}

TEST_F(HeadUITest, ATouchThatBeganOnTheUiIsNoTapOnTheWorldWhereItEnds) {
    Appear({Player("kai", 6000, 5000)});
    Frames();
    const auto commandsOpen = [] { return Root().UIRoot->GetTargetPanelIsOpen<CommandPanel>(); };
    user.TapAt(BodyOf(UID));
    ASSERT_TRUE(ButtonsOpen());

    // From the card to Kai, as a drag through a list may end beyond it.
    user.Press(Buttons("butsPanel").ScreenPosition() + Vec2(0, 90));
    user.MoveTo(BodyOf("kai"));
    user.Release();
    // Lets frames pass, so that a tap wrongly passed on to the world would have shown its effect.
    Frames();
    EXPECT_TRUE(ButtonsOpen()) << "no tap elsewhere";
    EXPECT_FALSE(commandsOpen()) << "no tap on Kai";

    user.TapAt(BodyOf("kai"));
    EXPECT_FALSE(ButtonsOpen());
    Advance(0.5f);  // sooner, it would be the second tap of a double tap whose first closed the buttons
    user.TapAt(BodyOf("kai"));
    EXPECT_TRUE(commandsOpen()) << "a tap of his own";
}

TEST_F(HeadUITest, ADoubleTapOnThePromptsButtonDoesNotReachTheAvatarBehindIt) {
    // Counts how often the prompt was confirmed, since the second tap must not confirm it again.
    int yes = 0;
    Root().UIRoot->Show<PublicMicApplyPanel>({{PublicMicApplyPanel::SHOW_TEXT, std::string("下麦？")},
                                              {PublicMicApplyPanel::YES_ACT, Action(&listening, [&] { ++yes; })},
                                              {PublicMicApplyPanel::CLOSE_ACT, Action()}});
    const Vec2 button = user.CentreOf("_yesBtn");
    // Kai's body, a metre up, under the button.
    const Ray ray = Camera::Main()->ScreenToRay(button);
    // Follows the ray to height 0.9 and then goes down by 0.9 to the feet. With an origin 5.9 high
    // and a direction whose y is -0.5, the factor is (0.9 - 5.9) / -0.5 = 10, and 5.9 - 5 is 0.9.
    // The ray must not run level, or this would divide by zero.
    const Vec3 feet = ray.origin + ray.direction * ((0.9f - ray.origin.y) / ray.direction.y) - 0.9f * UP;
    // The casts cut off what is below a thousandth, too little to matter for the 20 pixels allowed
    // next.
    Appear({Player("kai", static_cast<int>(feet.x * 1000), static_cast<int>(feet.z * 1000))});
    Frames();
    // Makes sure that kai really stands behind the button; otherwise the checks below would pass
    // without testing anything.
    ASSERT_LT(glm::distance(BodyOf("kai"), button), 20);
    const auto commandsOpen = [] { return Root().UIRoot->GetTargetPanelIsOpen<CommandPanel>(); };

    // The first tap closes the prompt, so the second lands at the same point with nothing but kai
    // under it.
    user.TapAt(button);
    user.TapAt(button);
    Frames();
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(user.Sees("下麦？"));
    EXPECT_FALSE(commandsOpen()) << "the second tap went through the prompt";

    // After a second the next tap no longer belongs to the double tap, and it may reach kai.
    Advance(1);
    user.TapAt(button);
    EXPECT_TRUE(commandsOpen()) << "a tap of its own";
}

TEST_F(HeadUITest, DoNotDisturbIsAskedForAndShownOnlyWithTheAnswer) {
    user.TapAt(BodyOf(UID));
    // The handle is taken once and read again after the buttons have closed and opened, so it has
    // to stay valid throughout.
    const auto banned = Buttons("userInHomeButtons").Find<ui::Button>("bannedBtn");
    EXPECT_EQ(banned.Get<std::string>("icon"), "moon_line");
    user.TapAt(banned.ScreenPosition());
    EXPECT_EQ(leaveMeAloneAsked, 1);
    EXPECT_FALSE(ButtonsOpen());
    EXPECT_EQ(banned.Get<std::string>("icon"), "moon_line") << "nothing changes before the server answers";

    // Stands in for the server's answer, which is what changes the icon and brings up the toast.
    Root().Event->FireNow(PlayerBannedModeUIEvent{.IsOpen = true});
    EXPECT_EQ(banned.Get<std::string>("icon"), "moon");
    EXPECT_THAT(Toasts(), ElementsAre("不和其他人聊天"));
    Root().Event->FireNow(PlayerBannedModeUIEvent{.IsOpen = false});
    EXPECT_EQ(banned.Get<std::string>("icon"), "moon_line");
    // The list keeps earlier toasts, so the first one is expected again.
    EXPECT_THAT(Toasts(), ElementsAre("不和其他人聊天", "已关闭勿扰模式"));

    // The component is added without the event, so the icon can be right only if opening the
    // buttons reads the avatar's state.
    Avatar(UID).AddComponent<PlayerBannedPostCom>();
    user.TapAt(BodyOf(UID));
    EXPECT_EQ(banned.Get<std::string>("icon"), "moon") << "each opening shows the mode the avatar is in";
}

TEST_F(HeadUITest, TheSettingsButtonOpensTheSettingsAndCloses) {
    user.TapAt(BodyOf(UID));
    user.TapAt(Buttons("userInHomeButtons").Find<ui::Button>("userSettingButton").ScreenPosition());
    EXPECT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<class SettingPanel>());
    EXPECT_FALSE(ButtonsOpen());
}

TEST_F(HeadUITest, ADoubleTapOnAButtonLeavesTheSheetThatItOpenedOpen) {
    // Two buttons, the pause between their taps, and a check of the sheet that the first one
    // opens.
    struct Case {
        const char* first;
        const char* second;
        float secondAfter;
        bool (*open)();
    };
    // The last case taps a different button 0.15 s after the first. The sheet of the first must
    // stay, and the second button must not act.
    const Case cases[] = {
        {"userSettingButton", "userSettingButton", 0,
         [] { return Root().UIRoot->GetTargetPanelIsOpen<SettingPanel>(); }},
        {"userInfoButton", "userInfoButton", 0, [] { return Root().UIRoot->GetTargetPanelIsOpen<MinePanel>(); }},
        {"userSettingButton", "userMoodButton", 0.15f,
         [] { return Root().UIRoot->GetTargetPanelIsOpen<SettingPanel>(); }},
    };
    for (const auto& [first, second, after, open] : cases) {
        SCOPED_TRACE(std::string(first) + " then " + second);
        user.TapAt(BodyOf(UID));
        ASSERT_TRUE(ButtonsOpen());
        const auto button = [](const char* name) {
            return Buttons("userInHomeButtons").Find<ui::Button>(name).ScreenPosition();
        };
        // Both points are measured before the first tap, because that tap closes the buttons.
        const Vec2 firstAt = button(first), secondAt = button(second);

        user.TapAt(firstAt);
        Advance(after);
        user.TapAt(secondAt);
        // Lets the pair of taps run out, so that the tap on "outside" counts as a new one.
        Advance(1);
        EXPECT_FALSE(Root().UIRoot->GetTargetPanelIsOpen<MoodMsgInputPanel>());
        ASSERT_TRUE(open());
        user.Tap("outside");
        // The sheet has to be closed by the end of a round, as the next round starts with a tap on
        // the avatar.
        Advance(1);
        EXPECT_FALSE(open()) << "a tap of its own";
    }
}

TEST_F(HeadUITest, ADoubleTapOnAnAvatarIsOneTap) {
    Appear({Player("kai", 6000, 5000)});
    Frames();
    const auto commandsOpen = [] { return Root().UIRoot->GetTargetPanelIsOpen<CommandPanel>(); };
    struct Case {
        const char* uid;
        bool (*open)();
        // The later tap that should close what the pair opened: beside the sheet for kai, on the
        // avatar itself for the user.
        void (*tapOfItsOwn)(User& user);
    };
    const Case cases[] = {
        {"kai", [] { return Root().UIRoot->GetTargetPanelIsOpen<CommandPanel>(); },
         [](User& user) { user.Tap("outside"); }},
        // Any tap off the buttons closes them, as the avatar's own tap would.
        {UID, ButtonsOpen, [](User& user) { user.TapAt(BodyOf(UID)); }},
    };
    for (const auto& [uid, open, tapOfItsOwn] : cases) {
        SCOPED_TRACE(uid);
        // Keeps the first tap of a round clear of any before it.
        Advance(1);
        user.TapAt(BodyOf(uid));
        // At 0.15 s the second tap is still part of the pair, while the pause of a second further
        // down separates two taps.
        Advance(0.15f);
        user.TapAt(BodyOf(uid));
        Frames();
        ASSERT_TRUE(open()) << "the second tap closed what the first opened";
        Advance(1);
        tapOfItsOwn(user);
        Advance(1);
        EXPECT_FALSE(open()) << "a tap of its own";
    }

    user.TapAt(BodyOf(UID));
    ASSERT_TRUE(ButtonsOpen());
    // Now the buttons are open before the pair comes: its first tap closes them and its second
    // must be ignored, or they would open again.
    Advance(1);
    user.TapAt(BodyOf(UID));
    user.TapAt(BodyOf(UID));
    Frames();
    EXPECT_FALSE(ButtonsOpen()) << "a double tap that closes them does not open them again";
    EXPECT_FALSE(commandsOpen());
}

TEST_F(HeadUITest, GoingHomeAsksForTheOwnHomeExceptFromThePitch) {
    // Changing the space info alone switches the set of buttons; the scene itself stays the home.
    GameSpaceInfo::Instance().SetGameSpaceInfo("101", "02", "02", "广场");
    user.TapAt(BodyOf(UID));
    ASSERT_TRUE(Buttons("userInGameButtons").IsActive());
    EXPECT_FALSE(Buttons("userInHomeButtons").IsActive());
    const auto home = Buttons("userInGameButtons").Find<ui::Button>("userHomeButton");

    Avatar(UID).GetComponent<PlaceCom>()->CurPlayerPlace = PlayerPlace::FootBall;
    user.TapAt(home.ScreenPosition());
    EXPECT_THAT(Toasts(), ElementsAre("足球场内不能跳转小屋!"));
    EXPECT_FALSE(ButtonsOpen());
    // Gives a travel command time to reach the listener before the list is expected to be empty.
    Frames();
    EXPECT_THAT(travels, IsEmpty());

    Avatar(UID).GetComponent<PlaceCom>()->CurPlayerPlace = PlayerPlace::Nil;
    user.TapAt(BodyOf(UID));
    user.TapAt(home.ScreenPosition());
    EXPECT_FALSE(ButtonsOpen());
    Frames();
    ASSERT_THAT(travels, SizeIs(1));
    // The user's uid serves as the space id of the home.
    EXPECT_EQ(std::tie(travels[0].colmarID, travels[0].townId, travels[0].spaceId, travels[0].targetScenceName),
              std::make_tuple("201", "01", UID, "我的小屋"));
    EXPECT_TRUE(travels[0].isNeedConfirm);
}

TEST_F(HeadUITest, TheOwnProfileChangeShowsOnTheOwnAvatarAtOnceAndOnNoOther) {
    Appear({Player("kai", 6000, 5000)});
    Frames();
    Root().UIRoot->Show<MotifyAccountPanel>({{"MotifyType", "MotifyName"}});
    Frames(3);
    user.Find("input").As<ui::InputField>().SetText("新名字");
    user.Tap("send");
    // The reply is empty, so the new name on the label can't come from it; it comes from the
    // change that the client asked for.
    Reply<msg::MsgModifyBasePlayerResp>(NextRequest<msg::MsgModifyBasePlayerReq>());
    Frames(2);
    ASSERT_TRUE(LabelOf(UID));
    EXPECT_EQ(LabelOf(UID)->Text(), "新名字");
    EXPECT_EQ(LabelOf("kai")->Text(), "阿kai");

    Root().Account->Modify(1, std::nullopt, std::nullopt, 104,
                           {&listening, [](const msg::MsgModifyBasePlayerResp&) {}});
    Reply<msg::MsgModifyBasePlayerResp>(NextRequest<msg::MsgModifyBasePlayerReq>());
    Frames(2);
    EXPECT_EQ(Avatar(UID).GetComponent<CharacterModelCom>()->bodyID, 104);
    EXPECT_EQ(Avatar("kai").GetComponent<CharacterModelCom>()->bodyID, 101);
    EXPECT_EQ(LabelOf(UID)->Text(), "新名字");
}

TEST_F(HeadUITest, ACrowdKeepsItsLabelsFromFrameToFrame) {
    std::vector<msg::playerDSV> crowd;
    // The crowd stands 0.06 apart, from x = 1 to x = 12.94. With the user's own avatar that makes
    // 201 labels.
    for (int i = 0; i < 200; ++i) crowd.push_back(Player(fmt::format("p{}", i), 1000 + 60 * i, 6000));
    Appear(crowd);
    Frames();
    const auto first = Labels();
    ASSERT_THAT(first, SizeIs(201));
    Frames(3);
    // Compares the label pointers and their order, so a label that was rebuilt with the same text
    // would be noticed.
    EXPECT_EQ(Labels(), first) << "no label is made again while its avatar stays";
}

}  // namespace
}  // namespace vantoro
