/*
 * Opens the game panel with different data and checks which buttons show, then follows two of them
 * to the panels they open.
 */
#include "social/board/comment_board_panel.h"
#include "social/hud/game_panel.h"
#include "support/client_test.h"
#include "world/screens/change_effect_panel.h"

namespace vantoro {
namespace {

using HudTest = ClientTest;

TEST_F(HudTest, TheMapButtonShowsOnlyWhenAskedForAndTheTuningButtonNever) {
    // The value must be the boolean true: a missing key, false and the string "yes" all leave the
    // map button hidden.
    const std::vector<std::pair<PanelData, bool>> cases{
        {{}, false}, {{{"NeedMap", false}}, false}, {{{"NeedMap", "yes"}}, false}, {{{"NeedMap", true}}, true}};
    for (const auto& [data, mapShown] : cases) {
        Root().UIRoot->Show<GamePanel>(data);
        EXPECT_EQ(user.Sees("MapBut"), mapShown);
        EXPECT_FALSE(user.Sees("openGameBgBut"));
        EXPECT_TRUE(user.Sees("noticeBut") && user.Sees("celebrityBtn") && user.Sees("bubbleMsgBtn"));
        // Closed after each case, so that the next Show starts afresh with its own data.
        Root().UIRoot->Hide<GamePanel>();
    }
}

TEST_F(HudTest, TheBoardButtonOpensTheBoardOnce) {
    Root().UIRoot->Show<GamePanel>();
    user.Tap("noticeBut");
    EXPECT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<CommentBoardPanel>());
}

TEST_F(HudTest, TheTuningButtonOnceShownOpensTheEffectTuning) {
    Root().UIRoot->Show<GamePanel>();
    // Opening the panel leaves this button hidden, so the test switches it on by hand.
    SceneObject::FindInScene<GamePanel>()->Root().Find("openGameBgBut").SetActive(true);
    Advance(0);
    user.Tap("openGameBgBut");
    EXPECT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<ChangeEffectPanel>());
}

}  // namespace
}  // namespace vantoro
