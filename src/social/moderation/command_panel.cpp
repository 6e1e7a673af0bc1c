/*
 * Slides in a sheet of actions on one user, named by the "UID" it is opened with. OnInit decides
 * which buttons to offer from the account, the kind of space and the target's entity. Each button
 * is wired through OnButton, which runs its action and then slides the sheet out, and the panel is
 * hidden only when that slide has ended.
 */
#include "social/moderation/command_panel.h"

#include <fmt/format.h>

#include "framework/core/ecs/ecs_world.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/net/net.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_info_com.h"
#include "world/systems/player_room_controller.h"

namespace vantoro {

class BuglyPanel;
class KickCharacterPanel;
class PunishPanel;

namespace {

constexpr float SLIDE_SECONDS = 0.2f;

IEntity* FindTarget(const std::string& uid) {
    const auto& world = Vantoro::Init().EcsWorld;
    return world ? world->GetEntityByNetID(uid) : nullptr;
}

}  // namespace

void CommandPanel::OnInit() {
    _targetUid = TryData<std::string>("UID").value_or("");
    _panel = Bind("sheet");
    // Without a uid the panel hides at once and no button is wired; OnShow tests the uid again and
    // skips the slide.
    if (_targetUid.empty()) return Vantoro::Init().UIRoot->Hide<CommandPanel>();
    _panel.SetAnchoredPosition(_moveStartPos);
    targetCharacterName = Bind<ui::Text>("name");
    for (const auto* name : {"forceMic", "punish", "kick"}) Bind(name).SetActive(false);

    for (const auto* name : {"close", "outside"}) OnButton(Bind<ui::Button>(name), [] {});
    // The handlers hold their own copy of the uid.
    const std::string target = _targetUid;
    OnButton(Bind<ui::Button>("report"),
             [target] { Vantoro::Init().UIRoot->Show<BuglyPanel>({{"isReport", true}, {"banUID", target}}); });

    const auto& root = Vantoro::Init();
    const bool privileged = root.Account->IsSuperClient();
    if (privileged && GameSpaceInfo::Instance().IsCoffeeShopSence() && !OfferForceMic()) return;
    if (privileged) {
        Bind("punish").SetActive(true);
        // The name is read when the button is pressed, since the label is filled only further
        // down.
        OnButton(Bind<ui::Button>("punish"), [this, target] {
            Vantoro::Init().UIRoot->Show<PunishPanel>({{"Uid", target}, {"UserName", targetCharacterName.GetText()}});
        });
    }
    IEntity* entity = FindTarget(_targetUid);
    // For a target that is not in the world the name and the kick button are left out, but report
    // still works.
    if (!entity) return;
    if (const auto* info = entity->GetComponent<CharacterInfoCom>()) {
        targetCharacterName.SetText(fmt::format("用户：{}", info->name));
    }
    if (GameSpaceInfo::Instance().PlayerIsOnwerTent()) {
        Bind("kick").SetActive(true);
        OnButton(Bind<ui::Button>("kick"),
                 [target] { Vantoro::Init().UIRoot->Show<KickCharacterPanel>({{"TargetNetID", target}}); });
    }
}

bool CommandPanel::OfferForceMic() {
    IEntity* entity = FindTarget(_targetUid);
    // A target without an entity does not count as seated, so the button is offered.
    if (entity && entity->HasComponent<ChairPosCom>()) {
        // A seated avatar cannot be put on the stage; nothing else is offered either, as the seat holds it.
        Vantoro::Init().UIToast->Toast("邀请的玩家坐在椅子上,只能邀请不做在椅子上的玩家");
        return false;
    }
    Bind("forceMic").SetActive(true);
    const std::string target = _targetUid;
    OnButton(Bind<ui::Button>("forceMic"), [target] { PlayerRoomController::AskStageFor(target, true); });
    return true;
}

void CommandPanel::OnButton(const ui::Button& button, std::function<void()> act) {
    AutoClear(button.Clicked(), _eventGroup).Add(this, [this, act = std::move(act)] {
        act();
        Close();
    });
}

void CommandPanel::OnShow() {
    if (!_targetUid.empty()) _panel.MoveTo(_moveTargetPos, SLIDE_SECONDS);
}

void CommandPanel::Close(Action action) {
    // Drops the handlers first, so a second press during the 0.2 seconds of the slide does not act
    // again.
    _eventGroup.Clear();
    _panel.MoveTo(_moveStartPos, SLIDE_SECONDS).OnComplete(this, [action] {
        Vantoro::Init().UIRoot->Hide<CommandPanel>(action);
    });
}

void CommandPanel::OnHide() {
    UIBase::OnHide();
    // Also resets the sheet when it was hidden without Close.
    _panel.SetAnchoredPosition(_moveStartPos);
}

}  // namespace vantoro
