/*
 * Offers the way into a tent named by its net id, with the time left on its rental. OnInit reads
 * the event from the panel's data, and from then on the tent's entity serves only the hint text
 * and the settings button. Entering needs no entity: the target is read out of the net id itself.
 */
#include "world/screens/enter_tent_hint_panel.h"

#include "engine/core/text.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "session/account/account_manager.h"
#include "world/components/tent_com.h"
#include "world/screens/tent_time_left.h"

namespace vantoro {

void EnterTentHintPanel::OnInit() {
    // Must be read before the first call of TentEntity, which looks the tent up only once and
    // would otherwise remember that there is none.
    hireTentEvent = TryData<HireTentEvent>("HireInfo");
    hintText = Bind<ui::Text>("hintText");
    confirmBut = Bind<ui::Button>("confirmBut");
    closeBut = Bind<ui::Button>("closeBut");
    settingBut = Bind<ui::Button>("settingBut");
    confirmBut.OnClick(this, &EnterTentHintPanel::OnClickConfirm);
    closeBut.OnClick(this, &EnterTentHintPanel::Close);
    settingBut.OnClick(this, &EnterTentHintPanel::OnClickSetting);

    if (const auto* tent = TentEntity()) {
        const auto& account = AccountManager::Instance();
        const auto* details = tent->GetComponent<TentCom>();
        // An entity without a TentCom has no known renter, so only a super client gets the button.
        const bool isOwner = details && details->tentOnwerUid == account.AccountInfo.uid();
        settingBut.SetActive(isOwner || account.IsSuperClient());
    }
}

void EnterTentHintPanel::OnShow() {
    if (!hireTentEvent) return;
    const auto* tent = TentEntity();
    const auto* details = tent ? tent->GetComponent<TentCom>() : nullptr;
    if (details) hintText.SetText(TentTimeLeftText(details->deadTime));
}

void EnterTentHintPanel::OnHide() {
    UIBase::OnHide();
    confirmBut.Clicked().Clear();
    closeBut.Clicked().Clear();
    settingBut.Clicked().Clear();
}

// The exchange marks the lookup as done before its result is known, so a tent that is not found is
// not searched for again. Later calls return what the Ref holds.
IEntity* EnterTentHintPanel::TentEntity() {
    if (!std::exchange(_isTentLookedUp, true) && hireTentEvent) {
        const auto* world = Vantoro::Init().EcsWorld.Get();
        tentEntity = world ? world->GetEntityByNetID(hireTentEvent->hireTentNetID) : nullptr;
    }
    return tentEntity.Get();
}

void EnterTentHintPanel::OnClickConfirm() {
    if (!hireTentEvent) return;
    const auto parts = text::Split(hireTentEvent->hireTentNetID, '-');
    // The id is read as colmar, town and space: "01-02-15" gives "01", "02" and "15". Parts after
    // the third are ignored. With fewer than three, the failure is logged and the prompt stays
    // open, as Close is not reached.
    if (parts.size() < 3) return VantoLog::error("进入指定帐篷失败 :" + hireTentEvent->hireTentNetID);
    Vantoro::Init().Event->Fire(GoToSpaceCommand{.colmarID = parts[0],
                                                 .townId = parts[1],
                                                 .spaceId = parts[2],
                                                 .targetScenceName = "帐篷",
                                                 .isNeedConfirm = false});
    Close();
}

void EnterTentHintPanel::OnClickSetting() {
    Vantoro::Init().UIRoot->Show<class EditTentPanel>(
        {{"TentID", hireTentEvent ? hireTentEvent->hireTentNetID : std::string()}});
    Close();
}

}  // namespace vantoro
