/*
 * Shows the card of a member and, beneath it, a row to send a friend application or a row to
 * answer one. FriendActionPanel owns the choice of row and loads the card from a template;
 * MemberInfoPanel fills the card from the components of the member's avatar. Both remember the uid
 * they show and treat a repeat of it as a request to close, so the uid has to be cleared on
 * closing. The update methods do not activate the panels, which is the work of OnOpen. The buttons
 * only fire commands and then close everything.
 */
#include "world/screens/friend_action_panel.h"

#include "engine/core/text.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/asset_load.h"
#include "framework/resources/asset_path_joint.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "world/components/avatar_markers.h"
#include "world/components/character_info_com.h"
#include "world/components/character_model_com.h"

namespace vantoro {
namespace {

constexpr float LINE_SPACING = 30;
constexpr int BOY = 1;

// Null when there is no world or the member has no entity in it, so callers test the result before
// asking for components.
IEntity* Avatar(const std::string& uid) {
    const auto& world = Vantoro::Init().EcsWorld;
    return world ? world->GetEntityByNetID(uid) : nullptr;
}

// The parent is set first because the local position is counted from it. The scale is put back to
// 1 whatever the new parent did to it.
void Place(const ui::Item& item, float x, float y, const ui::Item& parent) {
    item.SetParent(parent);
    item.SetLocalPosition({x, y});
    item.SetScale(1);
}

}  // namespace

void MemberInfoPanel::Awake() {
    infoLayoutGroup = Bind("lines");
    memberPanelBg = Bind("background");
    memberSignature = Bind<ui::Text>("signature");
    memberAddress = Bind<ui::Text>("resident");
    memberBodyPortrait = Bind<ui::Image>("portrait");
    _playerNameItem = BindWidget<PlayerNameItem>("playerName");
}

void MemberInfoPanel::OnClose() {
    // With the uid cleared, the next update for the same member fills the card again instead of
    // being taken for a second tap.
    uid.clear();
    SetPanelActive(false);
    isInit = false;
    _playerNameItem->Hide();
}

void MemberInfoPanel::SetPanelActive(bool isOpen) const {
    if (Root().IsActive() != isOpen) Root().SetActive(isOpen);
}

void MemberInfoPanel::UpdateMemberInfoPanel(const std::string& memberUid) {
    if (memberUid == uid) return OnClose();
    // Stored before the avatar is looked up, so a second call closes the card even when the member
    // had no avatar to read.
    uid = memberUid;
    // The member may have left the space; the card then keeps what it showed.
    const IEntity* avatar = Avatar(memberUid);
    const auto* info = avatar ? avatar->GetComponent<CharacterInfoCom>() : nullptr;
    const auto* model = avatar ? avatar->GetComponent<CharacterModelCom>() : nullptr;
    // Both components are needed: the texts come from one, the portrait and background colour from
    // the other. Nothing on the card has been changed yet at this point.
    if (!info || !model) return;
    // An empty signature takes no gap between the lines; any other gets a spacing of 30.
    infoLayoutGroup.Set("spacing", info->signature.empty() ? 0.0f : LINE_SPACING);
    msg::label tag;
    tag.set_star(avatar->HasComponent<CelebrityCom>());
    _playerNameItem->Init(info->name, &tag);
    isInit = true;
    _playerNameItem->RefName(info->name);
    memberSignature.SetText(info->signature);
    memberAddress.SetText(info->idStr);
    const auto path = AssetPathJoint::GetCharacterTextureAssetPath(model->bodyID, CharacterInfoAssetType::BodyPortrait);
    memberBodyPortrait.SetTexture(path ? AssetLoad::Instance().LoadAsset<Texture>(*path) : nullptr);
    const auto* row = Vantoro::Init().TableData->CharacterModelConfigs().Get(model->bodyID);
    // The background keeps its earlier colour when the model has no row in the table or the row's
    // colour cannot be parsed.
    if (const auto color = row ? text::ToColor(row->themeColor) : std::nullopt) memberPanelBg.Set("color", *color);
    SetMemberAddressPos();
}

void MemberInfoPanel::SetMemberAddressPos() const {
    memberAddress.SetLocalPosition({memberAddress.LocalPosition().x, 0});
}

void MemberInfoPanel::SetMemberInfoPanelPosAddParent(float x, float y, float /*z*/, const ui::Item& parent) const {
    Place(Root(), x, y, parent);
}

void FriendActionPanel::OnInit() {
    addFriendOperateBar = Bind("addRow");
    applyFriendOperateBar = Bind("applyRow");
    sendFriendApplyBut = Bind<ui::Button>("sendApply");
    agreeFriendApplyBut = Bind<ui::Button>("agreeApply");
    neglectFriendApplyBut = Bind<ui::Button>("neglectApply");
    addFriendOperationDescribe = Bind<ui::Text>("addDescribe");
    // The card is created under "mount" and placed at its origin. The other methods use
    // memberInfoPanel without a test, so OnInit has to run before them.
    auto* card = TemplateLoad::Instance().Load(Root().FindTemplate("memberCard"), &Bind("mount").Object());
    memberInfoPanel = card->GetComponent<MemberInfoPanel>();
    memberInfoPanel->SetMemberInfoPanelPosAddParent(0, 0, 0, Bind("mount"));
    memberInfoPanel->OnInit();
    sendFriendApplyBut.OnClick(this, &FriendActionPanel::SendFriendApplyButOnClick);
    agreeFriendApplyBut.OnClick(this, &FriendActionPanel::AgreeFriendApplyButOnClick);
    neglectFriendApplyBut.OnClick(this, &FriendActionPanel::NeglectFriendApplyButOnClick);
}

void FriendActionPanel::OnOpen() {
    SetPanelActive(true);
    SetAddFriendOperateBarActive(false);
    SetApplyFriendOperateBarActive(false);
    memberInfoPanel->OnOpen();
}

// Closes the card along with the bar, so neither keeps a uid that would turn the next opening into
// a toggle. The applyId stays until the next update replaces it.
void FriendActionPanel::OnClose() {
    uid.clear();
    SetAddFriendOperateBarActive(false);
    SetApplyFriendOperateBarActive(false);
    SetPanelActive(false);
    memberInfoPanel->OnClose();
}

void FriendActionPanel::SetPanelActive(bool isOpen) const {
    if (Root().IsActive() != isOpen) Root().SetActive(isOpen);
}

void FriendActionPanel::SetAddFriendOperateBarActive(bool isOpen) const {
    if (addFriendOperateBar.IsActive() != isOpen) addFriendOperateBar.SetActive(isOpen);
}

void FriendActionPanel::SetApplyFriendOperateBarActive(bool isOpen) const {
    if (applyFriendOperateBar.IsActive() != isOpen) applyFriendOperateBar.SetActive(isOpen);
}

void FriendActionPanel::UpdateFriendOperation(FriendActionEnum friendOperation, const std::string& memberUid,
                                              const std::string& ApplyId) {
    // Compared before uid is overwritten below, because the answer is needed again at the end.
    const bool sameMember = memberUid == uid;
    // Only the user's own tap toggles: an application from the member shown must not be lost.
    if (sameMember && friendOperation == FriendActionEnum::AddFriend) return OnClose();
    uid = memberUid;
    applyId = ApplyId;
    if (friendOperation == FriendActionEnum::ApplyFriend) {
        SetAddFriendOperateBarActive(false);
        SetApplyFriendOperateBarActive(true);
    } else {
        // The avatar is needed only for the wording. If it is missing, the text stays as it was
        // and the row is still shown.
        const IEntity* avatar = Avatar(memberUid);
        if (const auto* info = avatar ? avatar->GetComponent<CharacterInfoCom>() : nullptr) {
            // Gender 1 selects the masculine pronoun, and every other value the feminine one.
            addFriendOperationDescribe.SetText(info->gender == BOY ? "向他发送好友申请" : "向她发送好友申请");
        }
        SetAddFriendOperateBarActive(true);
        SetApplyFriendOperateBarActive(false);
    }
    // Skipped for the same member, since the card would take the repeated uid as a wish to close.
    // An application from the member already shown thus changes the row and leaves the card open.
    if (!sameMember) memberInfoPanel->UpdateMemberInfoPanel(memberUid);
}

void FriendActionPanel::SetFriendActionPanelPosAddParent(float x, float y, float /*z*/, const ui::Item& parent) const {
    Place(Root(), x, y, parent);
}

void FriendActionPanel::SendFriendApplyButOnClick() {
    // Fired before OnClose, which clears the uid the command carries.
    Vantoro::Init().Event->Fire(AddFriendCommand{.uid = uid});
    OnClose();
}

void FriendActionPanel::AgreeFriendApplyButOnClick() {
    // Agreeing and neglecting send the same command and differ only in IsApply; the application is
    // named by its id, not by the member's uid.
    Vantoro::Init().Event->Fire(ApplyAddFriendCommand{.ApplyId = applyId, .IsApply = true});
    VantoLog::error("发送通过好友申请事件");
    OnClose();
}

void FriendActionPanel::NeglectFriendApplyButOnClick() {
    Vantoro::Init().Event->Fire(ApplyAddFriendCommand{.ApplyId = applyId, .IsApply = false});
    VantoLog::error("发送忽略好友申请事件");
    OnClose();
}

void FriendActionPanel::OnDestroy() {
    uid.clear();
    for (const auto& button : {sendFriendApplyBut, agreeFriendApplyBut, neglectFriendApplyBut}) {
        // A button that was never bound is empty and has no click event to clear.
        if (button) button.Clicked().Clear();
    }
}

}  // namespace vantoro
