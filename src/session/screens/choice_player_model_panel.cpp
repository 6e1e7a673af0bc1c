/*
 * Keeps a row of head portraits and one 3-D preview in step with the chosen gender and model.
 * `OnShow` or a tab click sets `selectAssetID` and calls `SelectGender`, which rebuilds the
 * portraits, loads the model and highlights its portrait a little later. A portrait click changes
 * only the preview and the highlight. `showPlayerModelID` follows each choice and is what
 * confirming sends, while `selectAssetID` stays at the model that the gender started with.
 */
#include "session/screens/choice_player_model_panel.h"

#include "engine/anim/animator.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "framework/ui/widgets/avatar_widget.h"
#include "session/account/account_manager.h"
#include "session/screens/choice_player_model_tab.h"

namespace vantoro {

// A declaration is enough, because `Show` needs only the type's name here.
class ConfirmNamePanel;

namespace {

constexpr int DEFAULT_MODEL = 100;
constexpr int PREVIEW_STAY_MINUTES = 5;
// Relative to the preview camera, which becomes the model's parent.
const Vec3 PREVIEW_POSITION{0, -0.8f, 2};
const Vec3 PREVIEW_TURN{8, 180, 0};
/// Wide enough for the whole figure at the preview's distance, with room above its head.
constexpr float PREVIEW_FIELD_OF_VIEW = 68;
/// From above the viewer's left shoulder onto the model's face.
const Vec3 PREVIEW_SUN{0.4f, -0.7f, 0.6f};
constexpr const char* PREVIEW_STATE = "Warrior";

// Null for an id that the table lacks; `ChoicePlayerModel` then stops before loading.
const table::CharacterModelConfig* ModelRow(int id) {
    return Vantoro::Init().TableData->CharacterModelConfigs().Get(id);
}

// Leaves the backdrop's colour as it was when there is no row or its colour text does not parse.
void Tint(const ui::Item& backdrop, const table::CharacterModelConfig* row) {
    if (const auto color = row ? text::ToColor(row->bgColor) : std::nullopt) backdrop.Set("color", *color);
}

}  // namespace

// The first matching row wins: with rows 101 for a boy, then 201 and 202 for girls, `Girl` gives
// 201.
int ChoicePlayerModelPanel::GetFirstCharacterAssetIdModelByGender(PlayerGender gender) {
    for (const auto& row : Vantoro::Init().TableData->CharacterModelConfigs().CharacterModelConfig) {
        if (row.gender == static_cast<int>(gender)) return row.IntID;
    }
    return DEFAULT_MODEL;
}

void ChoicePlayerModelPanel::OnInit() {
    BoyBtn = BindWidget<ChoicePlayerModelTab>("BoyBtn");
    GirlBtn = BindWidget<ChoicePlayerModelTab>("GirlBtn");
    confirmPlayerModel = Bind<ui::Button>("confirmPlayerModel");
    playerChoiceBoyPlane = Bind("playerChoiceBoyPlane");
    returnBtn = Bind<ui::Button>("returnBtn");
    playerShowBg = Bind("playerShowBg");
    title = Bind<ui::Text>("title");
    Bind<ui::Preview>("preview").Show(*Vantoro::Init().UIRoot->ModelCamera);

    returnBtn.OnClick(this, &ChoicePlayerModelPanel::Back);
    for (const auto& [tab, gender] : {std::pair{GirlBtn, PlayerGender::Girl}, std::pair{BoyBtn, PlayerGender::Boy}}) {
        tab->AddListener(this, [this, gender] {
            // Set before `SelectGender`, which loads and highlights the model that `selectAssetID`
            // holds.
            selectAssetID = GetFirstCharacterAssetIdModelByGender(gender);
            SelectGender(gender);
        });
    }
    confirmPlayerModel.OnClick(this, &ChoicePlayerModelPanel::OnConfirmname);
}

// A switch starts from the gender and model in the profile, a new player from the first girl model
// in the table. Both must be in place before `SelectGender` runs at the end.
void ChoicePlayerModelPanel::OnShow() {
    isSwitchPlayerModel = CurPanelData.contains("SwitchPlayerModel");
    if (isSwitchPlayerModel) {
        const auto& player = Vantoro::Init().Account->AccountInfo;
        defaultGender = static_cast<PlayerGender>(player.gender());
        selectAssetID = player.model();
        title.SetText("更换形象");
    } else {
        defaultGender = PlayerGender::Girl;
        selectAssetID = GetFirstCharacterAssetIdModelByGender(PlayerGender::Girl);
        title.SetText("新居民登记");
    }
    returnBtn.SetActive(true);
    SelectGender(defaultGender);
}

void ChoicePlayerModelPanel::Back() {
    // Leaving the registration also signs the user out, while leaving a switch only closes the
    // screen. The flag is tested before `Close` because `OnHide` resets it.
    if (!isSwitchPlayerModel) Vantoro::Init().Logout();
    Close();
}

void ChoicePlayerModelPanel::OnHide() {
    UIBase::OnHide();
    VantoLog::Debug("ChoicePlayerModelPanel OnHide: 移除监听，卸载预览");
    confirmPlayerModel.Clicked().Clear();
    BoyBtn->Destroys();
    GirlBtn->Destroys();
    returnBtn.Clicked().Clear();
    title.SetText("");
    // With `None` here, the next `OnShow` gets past the same-gender test in `SelectGender` even
    // for the gender that was shown last.
    playerGender = PlayerGender::None;
    isSwitchPlayerModel = false;
    UnloadPreview();
}

void ChoicePlayerModelPanel::Update() {
    if (playerModelShowing) _turn.Update(*playerModelShowing);
}

// Does nothing when the gender is already the current one, so a repeated call neither rebuilds the
// portraits nor reloads the model. Otherwise the old portraits are removed before the new ones are
// added, and the highlight comes last because it looks for its portrait among the new ones.
void ChoicePlayerModelPanel::SelectGender(PlayerGender gender) {
    if (gender == playerGender) return VantoLog::Debug("性别一致 不执行");
    playerGender = gender;
    BoyBtn->SetSelected(gender == PlayerGender::Boy);
    GirlBtn->SetSelected(gender == PlayerGender::Girl);
    VantoLog::Debug("加载资源：" + std::to_string(selectAssetID));
    RemovePlane();
    UpdateHeadPortrait(gender);
    ChoicePlayerModel(selectAssetID);
    StartRoutine(HighLightDefaultModel());
}

void ChoicePlayerModelPanel::RemovePlane() {
    for (const auto& child : playerChoiceBoyPlane.Children()) {
        // The portrait's own teardown runs while its object still exists.
        if (auto* portrait = child.GetComponent<AvatarWidget>()) portrait->OnDestroys();
        child.Object().Destroy();
    }
}

void ChoicePlayerModelPanel::UpdateHeadPortrait(PlayerGender gender) {
    const auto source = Root().FindTemplate("portrait");
    for (const auto& row : Vantoro::Init().TableData->CharacterModelConfigs().CharacterModelConfig) {
        if (row.gender != static_cast<int>(gender)) continue;
        auto* object = TemplateLoad::Instance().Load(source, &playerChoiceBoyPlane.Object());
        if (!object) continue;
        Ref<AvatarWidget> portrait = object->GetComponent<AvatarWidget>();
        portrait->Init();
        portrait->OnShow(std::to_string(row.IntID), true);
        // Clears the highlight of the whole row before setting its own, so that one portrait at
        // most is lit. The id is copied into the handler, which therefore does not depend on the
        // table row.
        portrait->OnClick(Action(this, [this, portrait, id = row.IntID] {
            for (const auto& child : playerChoiceBoyPlane.Children()) {
                if (auto* other = child.GetComponent<AvatarWidget>()) other->SetHighLight(false);
            }
            portrait->SetHighLight(true);
            ChoicePlayerModel(id);
        }));
    }
}

// Puts the model of this id in front of the preview camera in place of the earlier one, which is
// unloaded first so that two never stand there together. Without a row or a loaded object, the
// preview stays empty.
void ChoicePlayerModelPanel::ChoicePlayerModel(int id) {
    showPlayerModelID = id;
    UnloadPreview();
    const auto* row = ModelRow(id);
    if (!row) return VantoLog::error("没有这个形象：" + std::to_string(id));
    auto* model = TemplateLoad::Instance().Loads(row->precisionHighPath, PREVIEW_STAY_MINUTES);
    if (!model) return;
    playerModelShowing = model;

    auto& camera = *Vantoro::Init().UIRoot->ModelCamera;
    camera.fieldOfView = PREVIEW_FIELD_OF_VIEW;
    camera.sunDirection = PREVIEW_SUN;
    model->SetParent(&camera.Object());
    model->SetLocalPose(PREVIEW_POSITION, FromEuler(PREVIEW_TURN));
    // Covers the model's children too, so that the whole figure is on the preview layer.
    model->SetLayerRecursively(Camera::PREVIEW_LAYER);
    if (auto* animator = model->GetComponent<Animator>()) animator->Play(PREVIEW_STATE);
    Tint(playerShowBg, row);
}

// Drops the reference after unloading, so a second call does nothing and `Update` stops turning
// the model.
void ChoicePlayerModelPanel::UnloadPreview() {
    if (playerModelShowing) TemplateLoad::Instance().UnLoad(playerModelShowing.Get(), false);
    playerModelShowing = nullptr;
}

// Waits for the end of the frame before it walks the portraits. The ids are compared as text, the
// form in which `UpdateHeadPortrait` gave them to the portraits: model 201 lights the one whose
// `modelId` is "201".
Routine ChoicePlayerModelPanel::HighLightDefaultModel() {
    co_await EndOfFrame();
    const std::string selected = std::to_string(selectAssetID);
    for (const auto& child : playerChoiceBoyPlane.Children()) {
        if (auto* portrait = child.GetComponent<AvatarWidget>()) portrait->SetHighLight(portrait->modelId == selected);
    }
}

// For a new player nothing is sent yet: the gender, the model id and the displayed object go on to
// the name screen, which turns the same object. The keys must match those that `ConfirmNamePanel`
// reads.
void ChoicePlayerModelPanel::OnConfirmname() {
    if (!isSwitchPlayerModel) {
        Vantoro::Init().UIRoot->Show<ConfirmNamePanel>({{"playerGender", static_cast<int>(playerGender)},
                                                        {"createPayerModelID", showPlayerModelID},
                                                        {"model", playerModelShowing}});
        return;
    }
    // The two empty optionals stand for values that this screen does not change.
    Vantoro::Init().Account->Modify(static_cast<int>(playerGender), std::nullopt, std::nullopt, showPlayerModelID,
                                    {this, [this](const msg::MsgModifyBasePlayerResp& reply) {
                                         // With a code other than 200 the panel stays open under
                                         // the error toast, so the user can choose again.
                                         if (reply.codemsg().code() != 200) {
                                             return Vantoro::Init().UIToast->ToastErrorCode(reply.codemsg());
                                         }
                                         Close();
                                         Vantoro::Init().UIToast->Toast("更换了形象");
                                     }});
}

}  // namespace vantoro
