#include "engine/scene/scenes.h"
#include "session/launch/scene_fsm_component.h"
#include "support/client_test.h"

namespace vantoro {

class LoadingPanel;

namespace {

/// The screens of the boot that are not the sign-in's, in a real window.
class BootScreensTest : public ClientTest {
protected:
    BootScreensTest() : ClientTest(Content::Real, Mode::Window) {}
};

TEST_F(BootScreensTest, TheLoadingScreenCoversTheWayToTheNextSpace) {
    Root().sceneFsmComponent->ChangeSceneState(SceneState::LoginState, true);
    Frames();
    ASSERT_EQ(scenes::ActiveName(), "Loading");
    ASSERT_TRUE(Root().UIRoot->GetTargetPanelIsOpen<LoadingPanel>());
    Screenshot("loading");
    EXPECT_TRUE(user.Sees("正在前往新的地方"));
}

}  // namespace
}  // namespace vantoro
