/*
 * Leads the user through two steps on one panel, the offer and then the name, and ends by firing a
 * HireTentEvent. The steps are two root items of which one is active at a time, switched by the
 * confirm button. While the name step is active, each fixed update moves it clear of the keyboard.
 * The handlers are added in OnInit and removed in OnHide.
 */
#include "world/screens/hire_tent_panel.h"

#include <algorithm>

#include "framework/core/ecs/entity.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/core/vantoro.h"
#include "world/components/player_collider_go_to_space.h"

namespace vantoro {

void HireTentPanel::OnInit() {
    tentEntity = TryData<Ref<IEntity>>("TentEntity").value_or(nullptr);
    playerColliderGoToSpace = TryData<Ref<PlayerColliderGoToSpace>>("SpaceInfo").value_or(nullptr);
    hireTentRoot = Bind("hireTentRoot");
    confirmBut = Bind<ui::Button>("confirmBut");
    closeBut = Bind<ui::Button>("closeBut");
    settingTentNameRoot = Bind("settingTentNameRoot");
    inputField = Bind<ui::InputField>("inputField");
    sendButton = Bind<ui::Button>("sendButton");
    settingTentCloseBut = Bind<ui::Button>("settingTentCloseBut");

    inputField.SetText("");
    AddUIEvent();
    hireTentRoot.SetActive(true);
    settingTentNameRoot.SetActive(false);
}

void HireTentPanel::OnHide() {
    UIBase::OnHide();
    CloseUIEvent();
}

void HireTentPanel::AddUIEvent() {
    confirmBut.OnClick(this, &HireTentPanel::ConfirmButOnClickCallBack);
    closeBut.OnClick(this, &HireTentPanel::Close);
    settingTentCloseBut.OnClick(this, &HireTentPanel::Close);
    sendButton.OnClick(this, &HireTentPanel::SendApplyTentMsg);
}

void HireTentPanel::CloseUIEvent() {
    // Has to name every button that AddUIEvent connects.
    for (const auto& button : {confirmBut, closeBut, settingTentCloseBut, sendButton}) button.Clicked().Clear();
}

void HireTentPanel::ConfirmButOnClickCallBack() {
    hireTentRoot.SetActive(false);
    settingTentNameRoot.SetActive(true);
}

void HireTentPanel::SendApplyTentMsg() {
    // The name goes as typed, spaces and all; the button takes taps only while it has more than white space.
    Vantoro::Init().Event->Fire(HireTentEvent{.hireTentNetID = tentEntity ? tentEntity->NetID() : std::string(),
                                              .Tname = inputField.GetText()});
    Close();
}

void HireTentPanel::FixedUpdate() {
    // The first step needs no keyboard, so the position is left alone until the name step is
    // active.
    if (settingTentNameRoot.IsActive()) SetTentNameRootHeight();
}

void HireTentPanel::SetTentNameRootHeight() {
    const Vec2 at = settingTentNameRoot.AnchoredPosition();
    // The height follows the keyboard but never falls below 1064: a keyboard of 1200 gives 1200,
    // and one of 0 gives 1064. The x position is kept.
    settingTentNameRoot.SetAnchoredPosition({at.x, std::max(Vantoro::Init().KeyBoardHeight, NAME_STEP_LOWEST)});
}

}  // namespace vantoro
