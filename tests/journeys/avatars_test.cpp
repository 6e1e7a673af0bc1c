/*
 * Renders the avatars in a real window and leaves screenshots, backed by a few colour probes that
 * tell a drawn figure from an empty stage. One test walks through the screens for choosing, naming
 * and switching an avatar. The other two load the models listed in the character table, first
 * before a camera made by the test and then in the square under the scene's own. Each probe reads
 * the screen after a wait, so the picture has settled by then.
 */
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "session/account/account_manager.h"
#include "session/screens/choice_player_model_panel.h"
#include "support/connected_test.h"

namespace vantoro {
namespace {

/// The avatars and their screens in a real window. Each step leaves a screenshot.
class AvatarsJourney : public ConnectedTest {
protected:
    AvatarsJourney() : ConnectedTest(Content::Real, Mode::Window) {
        CopyBundles();
        StartResources();
    }

    // Lets 0.7 seconds pass first, so colours read after this call come from the settled picture
    // too.
    void Look(const char* name) {
        Advance(0.7f);
        Screenshot(name);
    }
    /// How far the colour at a point of the preview is from the backdrop's.
    float Contrast(Vec2 fraction) {
        // Sampled near the left edge, away from the figure. Colours are compared as channels up to
        // 255: a difference of 24 in all three gives about 42, just over the threshold of 40.
        const Vec3 backdrop = user.ColorAt(screen::Size() * Vec2(0.04f, 0.6f));
        return glm::distance(user.ColorAt(screen::Size() * fraction), backdrop);
    }
};

TEST_F(AvatarsJourney, ChoosingAndNamingAnAvatar) {
    Root().UIRoot->Show<ChoicePlayerModelPanel>();
    Look("avatar_choice_girls");
    EXPECT_GT(Contrast({0.5f, 0.78f}), 40) << "the figure's hair, in the middle of the stage";
    EXPECT_LT(Contrast({0.5f, 0.97f}), 1000);
    user.Tap("UnSelectedBtn");
    Look("avatar_choice_boys");
    EXPECT_GT(Contrast({0.5f, 0.78f}), 40);
    user.Tap("confirmPlayerModel");
    user.Tap("playerName");
    user.Type("小明");
    Look("avatar_name");
    EXPECT_EQ(user.Find("playerName").As<ui::InputField>().GetText(), "小明");
    // Closes the screens of the first choice before the panel is opened anew.
    Root().UIRoot->ResetUI();

    // The panel is now opened for a user who already has an avatar, so gender and model are set
    // before it shows.
    Root().Account->AccountInfo.set_gender(1);
    Root().Account->AccountInfo.set_model(104);
    Root().UIRoot->Show<ChoicePlayerModelPanel>({{"SwitchPlayerModel", true}});
    Look("avatar_switch");
    EXPECT_TRUE(user.Sees("更换形象"));
}

TEST_F(AvatarsJourney, EveryAvatarSeenFromTheGameCameraAndCloseUp) {
    for (const auto* name : {"Main Camera", "Title", "Sky", "FarClouds", "NearCloud", "Planet"}) {
        // Clears the launcher's own scenery and camera out of the picture; a part that is not in
        // the scene is skipped.
        if (auto* launcherPart = SceneObject::FindInScene(name)) launcherPart->SetActive(false);
    }
    auto& camera = SceneObject::Create("Camera");
    // The tag makes this the camera that Camera::Main() returns, on which the probe below relies.
    camera.SetTag("MainCamera");
    auto& view = camera.AddComponent<Camera>();
    view.fieldOfView = 30;
    view.background = {0.65f, 0.89f, 0.53f};
    const auto& rows = Root().TableData->CharacterModelConfigs().CharacterModelConfig;
    std::vector<SceneObject*> avatars;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* avatar = TemplateLoad::Instance().Loads(rows[i].precisionLowPath);
        ASSERT_TRUE(avatar);
        // Spreads six avatars evenly around the middle, from -2.25 to 2.25. With another number of
        // rows the line would be off centre.
        avatar->SetPosition({(static_cast<float>(i) - 2.5f) * 0.9f, 0, 0});
        avatar->SetRotation(FromEuler({0, 180, 0}));
        avatars.push_back(avatar);
    }
    camera.SetLocalPose({0, 13, 12}, FromEuler({47, 180, 0}));
    Look("avatars_game_view");
    // The point lies on the fourth avatar, as (3 - 2.5) * 0.9 = 0.45. The colour is the camera's
    // background in bytes: 0.65, 0.89 and 0.53 of 255 are A6, E3 and 87.
    EXPECT_GT(glm::distance(user.ColorAt(Camera::Main()->WorldToScreen({0.45f, 1.5f, 0})), Vec3(0xA6, 0xE3, 0x87)), 30);
    for (auto* avatar : avatars) avatar->GetComponent<Animator>()->SetBool("IsWalk", true);
    Advance(0.3f);
    Look("avatars_game_view_walking");

    // Close up, two at a time, in their detailed models and facing the camera.
    for (auto* avatar : avatars) TemplateLoad::Instance().UnLoad(avatar, true);
    camera.SetLocalPose({0, 1.5f, 6}, FromEuler({4, 180, 0}));
    for (std::size_t pair = 0; pair < rows.size(); pair += 2) {
        std::vector<SceneObject*> shown;
        // The bound leaves the last avatar on its own when the number of rows is odd.
        for (std::size_t i = pair; i < std::min(pair + 2, rows.size()); ++i) {
            auto* avatar = TemplateLoad::Instance().Loads(rows[i].precisionHighPath);
            avatar->SetPosition({i == pair ? 0.55f : -0.55f, 0, 0});
            shown.push_back(avatar);
        }
        // Numbers the shots from 1: the pairs starting at 0, 2 and 4 give 1, 2 and 3.
        Look(fmt::format("avatars_close_up_{}", pair / 2 + 1).c_str());
        // Both places are used again by the next pair, so they are emptied first.
        for (auto* avatar : shown) TemplateLoad::Instance().UnLoad(avatar, true);
    }
}

TEST_F(AvatarsJourney, EveryAvatarInTheSquareUnderItsCamera) {
    scenes::Load("Square");
    Frames(2);
    ASSERT_TRUE(TemplateLoad::Instance().Loads("world/spaces/square101.glb"));
    // Takes the errors of loading the square out of the log, and lets no other kind pass.
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("unknown behaviour")))
        << "the square's own machinery is not needed here";
    const auto& rows = Root().TableData->CharacterModelConfigs().CharacterModelConfig;
    // As far below and ahead of the scene's camera as the row in the test before is from its own,
    // 13 and 12, but along the other direction of z.
    const Vec3 target = Camera::Main()->Object().Position() + Vec3(0, -13, 12);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* avatar = TemplateLoad::Instance().Loads(rows[i].precisionLowPath);
        ASSERT_TRUE(avatar);
        // Three columns at -1.2, 0 and 1.2, with the first three avatars in the row nearer the
        // camera. There is room for six: a seventh would stand on the fourth.
        const float across = (static_cast<float>(i % 3) - 1) * 1.2f;
        avatar->SetPosition(target + Vec3(across, 0, i < 3 ? -1.2f : 1.2f));
        avatar->SetRotation(FromEuler({0, i < 3 ? 180.0f : 20.0f, 0}));
        if (i >= 3) avatar->GetComponent<Animator>()->SetBool("IsWalk", true);
    }
    Look("avatars_in_square");
    const Vec3 sky{0xA9, 0xD8, 0xFF};
    // Aims 1.4 above the ground at the middle of the near row, where the second avatar stands.
    EXPECT_GT(glm::distance(user.ColorAt(Camera::Main()->WorldToScreen(target + Vec3(0, 1.4f, -1.2f))), sky), 30);
}

}  // namespace
}  // namespace vantoro
