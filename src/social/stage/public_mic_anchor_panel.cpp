/*
 * Mirrors the stage state in `PlayerRoomCom` into a row of anchor cards and two privileged
 * buttons. `OnInit` registers a bridge system that passes matching entities to `UpdateCareEntity`,
 * which refreshes the buttons and the bar, brings the cards in line and then sets the speaking
 * marks. The presses only send requests and show toasts; the lock's look and the cards change when
 * the component does. `OnHide` has to take the system down, because its callback is bound to this
 * panel.
 */
#include "social/stage/public_mic_anchor_panel.h"

#include <algorithm>

#include "framework/core/ecs/ecs_world.h"
#include "framework/core/log/vanto_exception.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/template_load.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"
#include "social/stage/public_mic_anchor_info.h"
#include "world/components/avatar_markers.h"

namespace vantoro {
namespace {

// Runs for the same items at each update, so an item already in the wanted state is left
// untouched.
void SetControlShown(const ui::Item& item, bool shown) {
    if (item.IsActive() != shown) item.SetActive(shown);
}

// Asked anew at each use and not stored, so a changed right shows at the next update.
bool IsPrivileged() {
    return AccountManager::Instance().IsSuperClient();
}

}  // namespace

void PublicMicAnchorPanel::OnInit() {
    anchorBar = Bind("anchorBar");
    anchorListRoot = Bind("anchorListRoot");
    anchorInfo = Root().FindTemplate("anchorInfo");
    LockBtn = Bind<ui::Button>("LockBtn");
    ResetBtn = Bind<ui::Button>("ResetBtn");
    LockImage = Bind<ui::Image>("LockImage");
    anchorInfoPool.clear();
    // The bar stays hidden until an update finds at least one anchor.
    SetAnchorBarShowState(false);
    if (auto* world = Vantoro::Init().EcsWorld.Get()) {
        MicAnchorUISysteam = world->AddBridgeSystem(&PublicMicAnchorPanel::IsCareEntity,
                                                    {this, &PublicMicAnchorPanel::UpdateCareEntity});
    }
}

void PublicMicAnchorPanel::OnShow() {
    // Wired for everyone: the right is checked at the press, so that one given meanwhile works at once.
    AutoClear(LockBtn.Clicked(), _eventGroup).Add(this, &PublicMicAnchorPanel::LockBtnOnClick);
    AutoClear(ResetBtn.Clicked(), _eventGroup).Add(this, &PublicMicAnchorPanel::ResetBtnOnClick);
}

void PublicMicAnchorPanel::OnHide() {
    UIBase::OnHide();
    // The world may be gone by now; the handle is cleared either way.
    if (auto* world = Vantoro::Init().EcsWorld.Get()) world->DestroyBridgeSystem(MicAnchorUISysteam);
    MicAnchorUISysteam = nullptr;
}

// Both components are required, because `UpdateCareEntity` dereferences `PlayerRoomCom` without a
// test.
bool PublicMicAnchorPanel::IsCareEntity(const IEntity& entity) {
    return entity.HasComponent<PlayerComponent>() && entity.HasComponent<PlayerRoomCom>();
}

void PublicMicAnchorPanel::UpdateCareEntity(const EntitySet& entities) {
    for (const IEntity& entity : entities) {
        const auto& room = *entity.GetComponent<PlayerRoomCom>();
        RefreshSuperClient(room);
        SetAnchorBarShowState(!room.NationalAnchorMemberPool.empty());
        // The cards are brought in line before the voice states are set, so a new anchor's card
        // can show speech in the same pass.
        VerifyAnchorList(room);
        for (const auto& anchor : room.NationalAnchorMemberPool) {
            SetAnchorVoiceState(anchor.Uid, anchor.MemberState == PlayerRoomCom::MemberVoiceState::Talking);
        }
    }
}

void PublicMicAnchorPanel::RefreshSuperClient(const PlayerRoomCom& playerRoomCom) {
    // Kept for unprivileged users too, as `LockBtnOnClick` sends the opposite of it and the right
    // may come later.
    IsMicBlock = playerRoomCom.IsMicBlock;
    const bool privileged = IsPrivileged();
    SetControlShown(LockBtn, privileged);
    SetControlShown(ResetBtn, privileged);
    if (privileged) LockImage.SetTint({1, 1, 1, IsMicBlock ? 1.0f : UNLOCKED_OPACITY});
}

void PublicMicAnchorPanel::SetAnchorBarShowState(bool isShow) const {
    SetControlShown(anchorBar, isShow);
}

// Compares by uid in two passes, adding first and removing second. With cards for A and B and a
// stage of A and C, the first pass adds C and the second removes B; the card of A is kept with its
// mute state.
void PublicMicAnchorPanel::VerifyAnchorList(const PlayerRoomCom& playerRoomCom) {
    for (const auto& anchor : playerRoomCom.NationalAnchorMemberPool) {
        if (!DetectionAnchorInfoIsInPool(anchor.Uid)) AddAnchorInfoInPool(anchor);
    }
    // Goes from the last card to the first, so an erase shifts only cards already checked. The
    // test comes before the decrement: three cards give 2, 1, 0, and an empty pool skips the loop
    // without wrapping the unsigned index.
    for (auto index = anchorInfoPool.size(); index-- > 0;) {
        const auto* card = anchorInfoPool[index].Get();
        // A card whose object is already gone has no uid to compare and is dropped as well.
        if (!card || !DetectionAnchorInfoIsInCom(card->Uid(), playerRoomCom)) DeleteInfoInPool(index);
    }
}

bool PublicMicAnchorPanel::DetectionAnchorInfoIsInPool(const std::string& uid) const {
    return std::ranges::any_of(anchorInfoPool, [&uid](const auto& card) { return card && card->Uid() == uid; });
}

bool PublicMicAnchorPanel::DetectionAnchorInfoIsInCom(const std::string& uid, const PlayerRoomCom& playerRoomCom) {
    return std::ranges::any_of(playerRoomCom.NationalAnchorMemberPool,
                               [&uid](const auto& anchor) { return anchor.Uid == uid; });
}

void PublicMicAnchorPanel::AddAnchorInfoInPool(const PlayerRoomCom::NationalRoomMember& nationalRoomMember) {
    auto* object = TemplateLoad::Instance().Load(anchorInfo, &anchorListRoot.Object());
    auto* card = object ? object->GetComponent<PublicMicAnchorInfo>() : nullptr;
    if (!card) {
        // An instance without the card component is unloaded again, so it does not stay in the row
        // outside the pool.
        if (object) TemplateLoad::Instance().UnLoad(object);
        return VantoLog::error("The stage card template has no PublicMicAnchorInfo");
    }
    // Filled before it joins the pool, because the pool is searched by the uid that `OnInit` sets.
    card->OnInit(nationalRoomMember);
    anchorInfoPool.emplace_back(card);
    StartRoutine(SetAnchorBarBg());
}

void PublicMicAnchorPanel::DeleteInfoInPool(std::size_t index) {
    // The handle is copied first: the erase destroys the pool's own, and the object is still
    // needed for the unload.
    const Ref<PublicMicAnchorInfo> card = anchorInfoPool[index];
    anchorInfoPool.erase(anchorInfoPool.begin() + static_cast<std::ptrdiff_t>(index));
    if (auto* gone = card.Get()) {
        gone->Object().SetActive(false);
        TemplateLoad::Instance().UnLoad(&gone->Object());
    }
    StartRoutine(SetAnchorBarBg());
}

void PublicMicAnchorPanel::SetAnchorVoiceState(const std::string& uid, bool isTalking) const {
    for (const auto& card : anchorInfoPool) {
        if (card && card->Uid() == uid) card->SetVoiceState(isTalking);
    }
}

// Reads the list's width at the end of the frame, after the change that started it and not in the
// middle of it. Several changes in one frame each start a routine, and each sets the bar to the
// list's width at that time.
Routine PublicMicAnchorPanel::SetAnchorBarBg() {
    co_await EndOfFrame();
    anchorBar.SetWidth(anchorListRoot.Size().x);
}

void PublicMicAnchorPanel::LockBtnOnClick() const {
    if (!IsPrivileged()) return;
    // Asks for the opposite of the state last read from the stage: while it is locked, `block` is
    // false. Until the component changes, another press sends the same request again.
    const bool block = !IsMicBlock;
    msg::MsgBanOpenMcReq request;
    request.mutable_req()->set_uid(AccountManager::Instance().Uid());
    request.set_block(block);
    // The icon follows the stage's next push, not this answer.
    Vantoro::Init().Net->SendAndListen<msg::MsgBanOpenMcResp>(
        request, &Vantoro::Init(), [block](const msg::MsgBanOpenMcResp& reply) {
            // `block` was captured by value, so the toast names what was asked even if
            // `IsMicBlock` has changed since. The listener is tied to the root and uses nothing of
            // the panel.
            if (reply.codemsg().code() == STATUS_OK)
                Vantoro::Init().UIToast->Toast(block ? LOCKED_TOAST : UNLOCKED_TOAST);
        });
}

// Works without the panel: the question and the reply are both tied to the root, so neither needs
// the bar to be still open.
void PublicMicAnchorPanel::ResetBtnOnClick() {
    if (!IsPrivileged()) return;
    auto& root = Vantoro::Init();
    root.UIToast->ShowConfirmPanel({.title = RESET_QUESTION,
                                    .action = {&root,
                                               [] {
                                                   msg::MsgClearShowReq request;
                                                   // The uid is read when the action runs, not when the
                                                   // question is opened.
                                                   request.mutable_req()->set_uid(AccountManager::Instance().Uid());
                                                   Vantoro::Init().Net->SendAndListen<msg::MsgClearShowResp>(
                                                       request, &Vantoro::Init(),
                                                       [](const msg::MsgClearShowResp& reply) {
                                                           if (SucceededOrToast(reply.codemsg()))
                                                               Vantoro::Init().UIToast->Toast(RESET_TOAST);
                                                       });
                                               }},
                                    .isShowCancel = true,
                                    .isTips = false});
}

}  // namespace vantoro
