/*
 * Checks two panels that let developers tune movement and effects while the client runs. Values go
 * from input fields into static variables that outlive the panel: AppConst for movement,
 * ChangeEffectPanel's own for effects. Fields are applied in a fixed order up to the first that is
 * no number, so a field's place decides whether its value is stored. The log line, the statics and
 * a reopened panel show how far that went.
 */
#include "engine/ui/input_field.h"
#include "framework/core/app_const.h"
#include "ops/devtools/debug_panel.h"
#include "world/screens/change_effect_panel.h"
#include "world/screens/game_background_panel.h"
#include "world/space_fixture.h"

namespace vantoro {
namespace {

class TuningPanelsTest : public SpaceChangeTest {
protected:
    ui::InputField Input(const char* name) { return user.Find(name).As<ui::InputField>(); }
    // Keeps the order of the names, so the result can be compared with a list of expected texts
    // position by position.
    std::vector<std::string> Inputs(std::initializer_list<const char*> names) {
        std::vector<std::string> texts;
        for (const auto* name : names) texts.push_back(Input(name).GetText());
        return texts;
    }
    std::string Log() { return user.Find("logText").As<ui::Text>().GetText(); }
    template <class T>
    static bool IsOpen() {
        return Root().UIRoot->GetTargetPanelIsOpen<T>();
    }

    // Owns the event subscription, so the handler is tied to this test.
    Scope scope;
};

// The order matters: the expected texts are listed in the same one, from moveSpeed to maxDis.
constexpr std::initializer_list<const char*> MOVEMENT = {
    "moveSpeed", "rotationSpeed", "aniIdleSpeed", "aniWalkSpeed", "cameraToTargetDistance", "cameraToTargetHeight",
    "minDis",    "maxDis"};
constexpr std::initializer_list<const char*> EFFECT = {"minLifeTimeInput", "maxLifeTimeInput", "speedInput",
                                                       "minSizeInput",     "maxSizeInput",     "rateOverTimeInput"};

// No space is entered, so there is no own avatar. The fields stay empty, and a 9 typed by hand
// does not reach the constant, which remains 4.
TEST_F(TuningPanelsTest, WithoutTheOwnAvatarTheMovementPanelShowsAndSetsNothing) {
    Root().UIRoot->Show<GameBackgroundPanel>();
    EXPECT_EQ(Log(), "初始化失败！entity 为空！");
    EXPECT_THAT(Inputs(MOVEMENT), Each(IsEmpty()));
    Input("moveSpeed").SetText("9");
    user.Tap("confirmBut");
    EXPECT_EQ(Log(), "设置失败！entity 为空！");
    EXPECT_EQ(AppConst::Speed, 4);
}

TEST_F(TuningPanelsTest, TheMovementPanelShowsTheConstantsAndSetsThemUpToAFieldThatIsNoNumber) {
    // Entering the home brings the own avatar, without which the panel would only report a
    // failure.
    EnterHome();
    Root().UIRoot->Show<GameBackgroundPanel>();
    EXPECT_THAT(Inputs(MOVEMENT), ElementsAre("4", "16", "2", "1.2", "12", "13", "0.1", "5"));
    EXPECT_EQ(Log(),
              "初始化移动速度。初始化旋转速度。初始化IdleAni速度。初始化WalkAni速度。初始化摄像机距离。"
              "初始化摄像机高度。初始化最小转圈半径初始化最大转圈半径。");

    user.Tap("confirmBut");
    EXPECT_EQ(Log(),
              "设置移动速度完成！设置旋转速度完成!设置IdleAni速度完成!设置CameraDistance完成!"
              "设置CameraHeight完成!设置最小转圈半径完成设置最大转圈半径完成");

    Input("moveSpeed").SetText("8");
    Input("rotationSpeed").SetText("20");
    // The third field stops the run: speed 8 and rotation 20 are stored before it, the idle speed
    // keeps 2, and the camera height keeps 13 although 20 was typed, because it comes later.
    Input("aniIdleSpeed").SetText("abc");
    Input("cameraToTargetHeight").SetText("20");
    user.Tap("confirmBut");
    EXPECT_EQ(Log(), "设置移动速度完成！设置旋转速度完成!");
    EXPECT_EQ(
        std::tuple(AppConst::Speed, AppConst::RotationSpeed, AppConst::AniIdleSpeed, AppConst::cameraToTargetHeight),
        std::tuple(8, 20, 2.0f, 13.0f));

    user.Tap("closeBut");
    EXPECT_FALSE(IsOpen<GameBackgroundPanel>());
}

TEST_F(TuningPanelsTest, TheEffectPanelStoresEachValueUntilOneIsNoNumber) {
    Root().UIRoot->Show<ChangeEffectPanel>();
    EXPECT_THAT(Inputs(EFFECT), ElementsAre("0", "0.8", "0.8", "0.1", "0.3", "12"));

    Input("maxLifeTimeInput").SetText("1.5");
    // The maximum lifetime comes before the speed and becomes 1.5; the speed keeps 0.8, and the
    // rate behind it keeps 12 instead of 30. The panel closes all the same, and the log is what
    // tells of the bad text.
    Input("speedInput").SetText("abc");
    Input("rateOverTimeInput").SetText("30");
    user.Tap("saveBtn");
    EXPECT_FALSE(IsOpen<ChangeEffectPanel>());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("abc")));
    EXPECT_EQ(std::tuple(ChangeEffectPanel::MaxLifeTime, ChangeEffectPanel::Speed, ChangeEffectPanel::RateOverTime),
              std::tuple(1.5f, 0.8f, 12));

    Root().UIRoot->Show<ChangeEffectPanel>();
    EXPECT_EQ(Input("maxLifeTimeInput").GetText(), "1.5") << "the values last for the process";
    // The reopened panel shows the stored speed again instead of abc, so nothing stops the run
    // this time and the same 30 gets through.
    Input("rateOverTimeInput").SetText("30");
    user.Tap("saveBtn");
    EXPECT_EQ(ChangeEffectPanel::RateOverTime, 30);
}

TEST_F(TuningPanelsTest, FreeMoveFollowsTheToggleAtOnceWithoutSaving) {
    std::vector<bool> heard;
    // Subscribed before the panel is shown, so that an event sent merely by setting up the toggle
    // would be heard.
    Root().Event->Subscribe<FreeMoveEVent>(&scope, [&](const FreeMoveEVent& e) { heard.push_back(e.IsOpenFreeMove); });
    Root().UIRoot->Show<ChangeEffectPanel>();
    Frames();
    EXPECT_THAT(heard, IsEmpty()) << "showing the panel changes nothing";

    user.Tap("freeMoveToggle");
    // Closed without the save button, so the change must have been made by the toggle itself.
    user.Tap("closeBtn");
    Frames();
    EXPECT_TRUE(AppConst::IsOpenFree());
    EXPECT_THAT(heard, ElementsAre(true));
    // A new showing has to take the toggle's position from the stored setting.
    Root().UIRoot->Show<ChangeEffectPanel>();
    EXPECT_TRUE(user.Find("freeMoveToggle").As<ui::Toggle>().IsOn());
}

TEST_F(TuningPanelsTest, TheDevelopersPanelOpensBothTuningPanels) {
    Root().UIRoot->Show<DebugPanel>();
    user.Tap("tuneMoveBtn");
    EXPECT_TRUE(IsOpen<GameBackgroundPanel>());
    user.Tap("closeBut");
    // Tapped without showing the developers' panel again, so it must still be open once the
    // movement panel has closed.
    user.Tap("tuneEffectBtn");
    EXPECT_TRUE(IsOpen<ChangeEffectPanel>());
}

}  // namespace
}  // namespace vantoro
