/*
 * Asks at the way out of a tent whether to leave, and turns a yes into a GoToSpaceCommand. OnInit
 * takes the exit from the panel's data and decides who sees the settings button, while OnShow
 * fills in the time left from the record of the current tent. Confirming combines the exit's
 * target with the session's current colmarID and does not close the panel itself; the settings
 * button opens another panel and then closes this one.
 */
#include "world/screens/end_tent_hint_panel.h"

#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "world/components/player_collider_go_to_space.h"
#include "world/screens/tent_time_left.h"

namespace vantoro {

void EndTentHintPanel::OnInit() {
    isOnClickConfirmBut = false;
    // Without this entry the exit is null, and OnClickConfirm then does nothing.
    playerColliderGoToSpace = TryData<Ref<PlayerColliderGoToSpace>>("GoToSpaceInfo").value_or(nullptr);
    hintText = Bind<ui::Text>("hintText");
    confirmBut = Bind<ui::Button>("confirmBut");
    closeBut = Bind<ui::Button>("closeBut");
    settingBut = Bind<ui::Button>("settingBut");
    confirmBut.OnClick(this, &EndTentHintPanel::OnClickConfirm);
    closeBut.OnClick(this, &EndTentHintPanel::Close);
    settingBut.OnClick(this, &EndTentHintPanel::OnClickSetting);
    // Either condition is enough: a super client sees the button in a tent that is not theirs.
    settingBut.SetActive(GameSpaceInfo::Instance().PlayerIsOnwerTent() || AccountManager::Instance().IsSuperClient());
}

void EndTentHintPanel::OnShow() {
    // Only the record of this very tent tells its time; a tent entered another way shows none.
    const auto* tent = GameSpaceInfo::Instance().CurrentTentInfo();
    hintText.SetActive(tent);
    if (tent) hintText.SetText(TentTimeLeftText(tent->deadTime));
}

void EndTentHintPanel::OnHide() {
    UIBase::OnHide();
    confirmBut.Clicked().Clear();
    closeBut.Clicked().Clear();
    settingBut.Clicked().Clear();
}

void EndTentHintPanel::OnClickConfirm() {
    // The flag is set before the command is fired, so a second tap during the change of space
    // sends no second command. Only OnInit resets it.
    if (isOnClickConfirmBut || !playerColliderGoToSpace) return;
    isOnClickConfirmBut = true;
    const auto& exit = *playerColliderGoToSpace;
    Vantoro::Init().Event->Fire(GoToSpaceCommand{.colmarID = GameSpaceInfo::Instance().CurrentColmarID.value_or(""),
                                                 .townId = exit.targetTownId,
                                                 .spaceId = exit.targetSpaceId,
                                                 .targetScenceName = exit.targetScenceName,
                                                 .isNeedConfirm = false});
}

void EndTentHintPanel::OnClickSetting() {
    // The settings are those of the tent the user is in, whichever tent was approached last.
    Vantoro::Init().UIRoot->Show<class EditTentPanel>({{"TentID", GameSpaceInfo::Instance().GetCurrentSceneCode()}});
    Close();
}

}  // namespace vantoro
