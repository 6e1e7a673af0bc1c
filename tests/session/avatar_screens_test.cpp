/*
 * Plays through the screens where a user picks an avatar and a name, and checks what is then shown
 * and what leaves the client. The name screen opens on top of the model screen. A new player is
 * created by an HTTP request to the login service, while a switch of avatar is a message on the
 * game connection, so the tests answer the two differently. Taps need frames to take effect, so
 * the tests run some before they read the screen. The last test checks the content itself, row by
 * row.
 */
#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/text.h"
#include "engine/io/http.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/input_field.h"
#include "framework/core/events/event_component.h"
#include "framework/core/settings.h"
#include "framework/resources/asset_load.h"
#include "framework/resources/asset_path_joint.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "framework/ui/widgets/avatar_widget.h"
#include "session/account/account_manager.h"
#include "session/account/login_https.h"
#include "session/screens/choice_player_model_panel.h"
#include "session/screens/confirm_name_panel.h"
#include "social/friends/motify_account_panel.h"
#include "support/connected_test.h"
#include "support/web_server.h"

namespace vantoro {
namespace {

// Portraits() is compared with these element by element, so their order is the order on the
// screen. The first of each is the model that its tab starts from.
const std::vector<std::string> GIRLS{"101", "103", "105"}, BOYS{"100", "102", "104"};

/// The avatar screens of the real content, on a scripted game server and a login service of set answers.
class AvatarScreensTest : public ConnectedTest {
protected:
    AvatarScreensTest() {
        CopyBundles();
        StartResources();
        http::TrustCertificates(server.CertificateFile());
        Settings::Instance().loginUrl = server.Url("");
        Root().Event->Subscribe<CreatePlayerSuccessEvent>(&scope, [this] { ++created; });
    }

    // Empty data opens the screen for a new player, and a true "SwitchPlayerModel" opens it for a
    // change of avatar. The two frames let the screen build its portraits before a test looks for
    // them.
    void OpenModelScreen(PanelData data = {}) {
        Root().UIRoot->Show<ChoicePlayerModelPanel>(std::move(data));
        Frames(2);
    }
    /// The model ids of the portraits, in order, and the highlighted one.
    std::pair<std::vector<std::string>, std::string> Portraits() const {
        std::pair<std::vector<std::string>, std::string> shown;
        for (const auto& child : user.Find("playerChoiceBoyPlane").Children()) {
            const auto* portrait = child.GetComponent<AvatarWidget>();
            // After a change of tab the portraits of the old one can still be children while they
            // are dying. Counting them would mix both tabs in one list.
            if (!portrait || portrait->Object().IsDying()) continue;
            shown.first.push_back(portrait->modelId);
            // The second value stays empty if no portrait is highlighted.
            if (child.Find("highlight").IsActive()) shown.second = portrait->modelId;
        }
        return shown;
    }
    /// The model under the preview camera, and its state.
    std::pair<SceneObject*, std::string> Preview() const {
        // Stays null when the camera has no active child, which is how the tests see that the
        // preview is gone. The state is then empty, as it is for a model without an animator.
        SceneObject* model = nullptr;
        for (auto* child : Root().UIRoot->ModelCamera->Object().Children()) {
            if (child->IsActive()) model = child;
        }
        const auto* animator = model ? model->GetComponent<Animator>() : nullptr;
        return {model, animator ? animator->CurrentState() : ""};
    }
    // The index counts all children, also those that Portraits() skips, so a change of tab must
    // have settled before this is called.
    void TapPortrait(int index) {
        user.TapAt(user.Find("playerChoiceBoyPlane").Children().at(index).ScreenPosition());
        Frames(2);
    }
    // Both must hold: the UI root has data for the panel and the user sees it.
    bool IsOpen(std::string_view panel) const {
        return Root().UIRoot->GetUIData(panel) && user.Sees(std::string(panel));
    }

    WebServer server;
    Scope scope;
    // The answer of the login service takes an unknown number of frames, so the naming test waits
    // for this to reach 1.
    int created = 0;
};

TEST_F(AvatarScreensTest, ANewPlayerSeesTheGirlsFirstAndEachTabAndPortraitChangesThePreview) {
    OpenModelScreen();
    EXPECT_EQ(user.Find("title").As<ui::Text>().GetText(), "新居民登记");
    EXPECT_EQ(Portraits(), std::pair(GIRLS, std::string("101")));
    auto [model, state] = Preview();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Layer(), Camera::PREVIEW_LAYER);
    EXPECT_EQ(state, "Warrior");

    TapPortrait(2);
    EXPECT_EQ(Portraits().second, "105");
    // Another portrait brings another object. Only the addresses are compared, so it does not
    // matter whether the first model still exists.
    EXPECT_NE(Preview().first, model);
    // A tap on the open tab must not start it afresh: 105 stays chosen, where a real change of tab
    // would go back to 101.
    user.Tap("SelectedBtn");  // the girls' tab, shown already
    Frames(2);
    EXPECT_EQ(Portraits(), std::pair(GIRLS, std::string("105")));

    user.Tap("UnSelectedBtn");  // the boys' tab
    Frames(2);
    EXPECT_EQ(Portraits(), std::pair(BOYS, std::string("100")));
    TapPortrait(1);
    // The name belongs to whichever tab is not shown, so the same tap that led to the boys now
    // leads back to the girls. They were left at 105 and return at 101.
    user.Tap("UnSelectedBtn");
    Frames(2);
    EXPECT_EQ(Portraits(), std::pair(GIRLS, std::string("101"))) << "a tab starts from its first model";

    user.Tap("confirmPlayerModel");
    Frames(2);
    EXPECT_TRUE(IsOpen("ConfirmNamePanel"));
    EXPECT_TRUE(IsOpen("ChoicePlayerModelPanel")) << "it stays under the name screen";
    user.Tap("returnBtn");  // the topmost: the name screen's
    Frames(2);
    EXPECT_FALSE(IsOpen("ConfirmNamePanel"));
    EXPECT_TRUE(IsOpen("ChoicePlayerModelPanel"));
    EXPECT_TRUE(Preview().first) << "the model is still shown";
}

TEST_F(AvatarScreensTest, DraggingAcrossTheScreenTurnsThePreview) {
    OpenModelScreen();
    auto* model = Preview().first;
    const float before = model->EulerAngles().y;
    user.Press(user.CentreOf("preview"));
    // Ten steps of 12 to the left, 120 in all, as a finger would move.
    for (int i = 1; i <= 10; ++i) user.MoveTo(user.CentreOf("preview") - Vec2(12.0f * i, 0));
    user.Release();
    // Adding 360 keeps the difference positive when the angle passes zero: from 350 to 10 gives
    // -340 + 360 = 20. A turn of 20 the other way would give 340, so the upper bound below also
    // checks the direction.
    const float turned = std::fmod(model->EulerAngles().y - before + 360, 360);
    EXPECT_GT(turned, 1) << "a drag to the left turns it to its right";
    EXPECT_LT(turned, 90);
    Frames(5);
    EXPECT_NEAR(std::fmod(model->EulerAngles().y - before + 360, 360), turned, 0.01f) << "still once the finger lifts";
}

TEST_F(AvatarScreensTest, ANameMustBeLettersOrChineseAndCreatesThePlayer) {
    OpenModelScreen();
    // The second of the girls, 103, which is the model expected in the request at the end.
    TapPortrait(1);
    user.Tap("confirmPlayerModel");
    Frames(2);
    const auto field = user.Find("playerName").As<ui::InputField>();
    field.SetText("An\nn");
    EXPECT_EQ(field.GetText(), "Ann") << "a pasted line feed goes at once";

    // Spaces alone count as an empty name. A space between letters, a digit, an underscore and a
    // full-width exclamation mark are each refused as a character that is neither a letter nor
    // Chinese.
    const std::pair<const char*, const char*> refused[] = {
        {"", "名字不可以为空哦"},
        {"   ", "名字不可以为空哦"},
        {"Ann Lee", "名字只能包含英文和中文"},
        {"小明1", "名字只能包含英文和中文"},
        {"a_b", "名字只能包含英文和中文"},
        {"小明！", "名字只能包含英文和中文"},
    };
    for (const auto& [name, toast] : refused) {
        SCOPED_TRACE(name);
        // A refusal leaves the screen open with its field, so each pass can overwrite the text and
        // confirm again.
        field.SetText(name);
        user.Tap("confirmBtn");
        Frames();
        EXPECT_EQ(Toasts().back(), toast);
    }
    // The names were refused by the client itself, before any request. This also makes the request
    // read below the first one.
    EXPECT_THAT(server.Requests(), IsEmpty());

    // The answer has to be in place before the tap that sends the request.
    server.On(LoginHttps::CREATEPLAYER, {.body = R"({"code":200})"});
    field.SetText("小明Ann");
    user.Tap("confirmBtn");
    ASSERT_TRUE(WaitFor([&] { return created == 1; }));
    const auto sent = nlohmann::json::parse(server.Requests().at(0).body);
    EXPECT_EQ(sent["nickname"], "小明Ann");
    // The login service gets numbers here, while a switch sends the same two values as strings.
    // Gender 2 goes with the girls' models.
    EXPECT_EQ(sent["model"], 103);
    EXPECT_EQ(sent["gender"], 2);
    Frames(2);
    EXPECT_FALSE(IsOpen("ConfirmNamePanel"));
    EXPECT_FALSE(IsOpen("ChoicePlayerModelPanel"));
    EXPECT_FALSE(Preview().first);
}

TEST_F(AvatarScreensTest, TheNameTakesAsManyCharactersAsARenameOnTheProfileDoes) {
    OpenModelScreen();
    user.Tap("confirmPlayerModel");
    Frames(2);
    EXPECT_THAT(user.Texts(), Contains("中文或英文，最多8个字"));
    user.Tap("playerName");
    // Ten characters go in and the field keeps eight. The length below is in characters, not
    // bytes: these eight take 24 bytes in UTF-8.
    user.Type("一二三四五六七八九十");
    const std::string name = user.Find("playerName").As<ui::InputField>().GetText();
    EXPECT_EQ(name, "一二三四五六七八");
    EXPECT_EQ(text::Length(name), MotifyAccountPanel::NAME_LIMIT) << "the longest name is one that a rename keeps";
}

TEST_F(AvatarScreensTest, BackOnTheModelScreenSignsANewPlayerOut) {
    // Without a uid to begin with, the empty one at the end would prove nothing.
    Root().Account->AccountInfo.set_uid(UID);
    OpenModelScreen();
    user.Tap("returnBtn");
    Frames(2);
    EXPECT_FALSE(IsOpen("ChoicePlayerModelPanel"));
    EXPECT_EQ(Root().Account->Uid(), "") << "signed out";
    EXPECT_FALSE(Preview().first) << "the preview goes with the screen";
}

TEST_F(AvatarScreensTest, ASwitchStartsFromTheOwnModelAndChangesItOnlyWhenTheServerAgrees) {
    // Gender 1 and model 104 make the screen open on the boys' tab with its third portrait
    // highlighted, instead of on the girls.
    Root().Account->AccountInfo.set_gender(1);
    Root().Account->AccountInfo.set_model(104);
    OpenModelScreen({{"SwitchPlayerModel", true}});
    EXPECT_EQ(user.Find("title").As<ui::Text>().GetText(), "更换形象");
    EXPECT_EQ(Portraits(), std::pair(BOYS, std::string("104")));
    user.Tap("UnSelectedBtn");
    Frames(2);
    EXPECT_EQ(Portraits(), std::pair(GIRLS, std::string("101")));

    user.Tap("confirmPlayerModel");
    const auto refused = NextRequest<msg::MsgModifyBasePlayerReq>();
    EXPECT_THAT(refused.item(), UnorderedElementsAre(Pair("gender", "2"), Pair("model", "101")));
    // A code of 4000 is a refusal. The screen stays with 101 still chosen, so the next tap sends
    // the request again without a new choice.
    Reply(refused, msg::MsgModifyBasePlayerResp{}, 4000);
    Frames();
    EXPECT_TRUE(IsOpen("ChoicePlayerModelPanel"));
    EXPECT_THAT(Toasts(), Not(Contains("更换了形象")));

    user.Tap("confirmPlayerModel");
    Reply(NextRequest<msg::MsgModifyBasePlayerReq>(), msg::MsgModifyBasePlayerResp{});
    Frames();
    EXPECT_FALSE(IsOpen("ChoicePlayerModelPanel"));
    EXPECT_EQ(Toasts().back(), "更换了形象");
    EXPECT_EQ(Root().Account->AccountInfo.model(), 101);
}

TEST_F(AvatarScreensTest, EveryAvatarHasItsModelsStatesAndPortraits) {
    const auto& rows = Root().TableData->CharacterModelConfigs().CharacterModelConfig;
    // A gender without rows reads as 0 here, so the checks below fail plainly instead of throwing.
    std::map<int, int> byGender;
    for (const auto& row : rows) ++byGender[row.gender];
    EXPECT_GE(byGender[1], 3);
    EXPECT_GE(byGender[2], 3);
    // The models that the two tabs start from.
    EXPECT_TRUE(Root().TableData->CharacterModelConfigs().Get(100) &&
                Root().TableData->CharacterModelConfigs().Get(101));

    for (const auto& row : rows) {
        SCOPED_TRACE(row.assetName);
        EXPECT_GE(row.IntID, 100);
        EXPECT_TRUE(text::ToColor(row.bgColor) && text::ToColor(row.themeColor));
        for (const auto kind : {CharacterInfoAssetType::HeadPortrait, CharacterInfoAssetType::BodyPortrait}) {
            EXPECT_TRUE(AssetLoad::Instance().LoadAsset<Texture>(
                *AssetPathJoint::GetCharacterTextureAssetPath(row.IntID, kind)));
        }
        // Both precisions must have the same nodes and states, so that either can stand in for the
        // other.
        for (const auto* path : {&row.precisionHighPath, &row.precisionLowPath}) {
            auto* model = TemplateLoad::Instance().Loads(*path);
            // An assertion, because the lines below use the model; a missing one ends the whole
            // test.
            ASSERT_TRUE(model);
            for (const auto* node : {"Body", "Body/Head", "Body/LeftArm", "Body/RightArm", "Body/LeftLeg/LeftShin",
                                     "Body/RightLeg/RightShin"}) {
                EXPECT_TRUE(model->Find(node)) << node;
            }
            EXPECT_NEAR(model->Find("Body/Head")->Position().y, 0.93f, 0.05f) << "a big head over a short body";
            auto* animator = model->GetComponent<Animator>();
            ASSERT_TRUE(animator);
            // The animator needs a frame before its state can be read, here and after each change
            // below.
            Frames();
            EXPECT_EQ(animator->CurrentState(), "Idle");
            animator->SetBool("IsWalk", true);
            Frames();
            EXPECT_EQ(animator->CurrentState(), "Walk");
            for (const auto* state : {"Sit", "LieDown", "Sitting_Waggle", "Skirt", "Warrior", "Idle"}) {
                // The walk set above is cleared first, so that Play alone decides the state.
                animator->SetBool("IsWalk", false);
                animator->Play(state);
                Frames();
                EXPECT_EQ(animator->CurrentState(), state);
            }
            TemplateLoad::Instance().UnLoad(model, true);
        }
    }
}

}  // namespace
}  // namespace vantoro
