/*
 * Keeps a map of sit-down buttons, keyed by seat group, in step with the avatar's position, and
 * holds each over its seat on the screen. `OnInit` reads the data and makes the first pass; later
 * a `RefInteracionPanelEvent` with a new position runs `RefreshButtons` again, while `LateUpdate`
 * only moves the buttons that exist. A press fires the seat event and closes the panel.
 */
#include "social/prompts/object_interaction_panel.h"

#include <glm/geometric.hpp>

#include "engine/render/camera.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/vantoro.h"
#include "framework/resources/template_load.h"
#include "world/components/interaction_info_com.h"
#include "world/components/object_interaction_info.h"

namespace vantoro {

void ObjectInteractionPanel::OnInit() {
    const auto info = TryData<Ref<ObjectInteractionInfo>>("ObjectInteractionInfo");
    _objectInteractions = info && *info ? (*info)->objectInteractions : nullptr;
    _playerPos = TryData<Vec3>("CurPos").value_or(Vec3(0));
    _interactionEntity = TryData<Ref<IEntity>>("InteractionEntity").value_or(nullptr);
    // The later methods dereference `_objectInteractions`, so without it the panel must not get as
    // far as the first pass or the subscription.
    if (!_objectInteractions) return Close();
    _enterBtn = Root().FindTemplate("enterBtn");
    RefreshButtons();
    _unRfInteracionPanelEvent =
        Vantoro::Init().Event->Subscribe<RefInteracionPanelEvent>(this, &ObjectInteractionPanel::RefInteracionPanel);
}

void ObjectInteractionPanel::OnHide() {
    UIBase::OnHide();
    _isInit = false;
    while (!_curShowBtnDic.empty()) RemoveButton(_curShowBtnDic.begin()->first);
    std::exchange(_unRfInteracionPanelEvent, {})();
}

void ObjectInteractionPanel::LateUpdate() {
    if (!_isInit) return;
    const auto* camera = Camera::Main();
    if (!camera) return;
    // Each button uses the seat position stored when it was made, so here only the camera's
    // movement shifts it.
    for (const auto& [_, shown] : _curShowBtnDic) {
        const Vec3 screen = camera->WorldToScreen(shown.Point);
        shown.EnterBtn.SetScreenPosition({screen.x, screen.y + BUTTON_RISE});
    }
}

void ObjectInteractionPanel::RefInteracionPanel(const RefInteracionPanelEvent& moved) {
    // A single seat is offered wherever the avatar stands.
    if (moved.PlayerPos == _playerPos || _objectInteractions->GrounpPoints.size() <= 1) return;
    _playerPos = moved.PlayerPos;
    RefreshButtons();
}

float ObjectInteractionPanel::Reach() const {
    if (_objectInteractions->IsAllShowBtn) return ALL_REACH;
    // Four seats still get 2.6 units and five get 3.2, as the count must exceed `SMALL_SEATS`.
    return _objectInteractions->GrounpPoints.size() > SMALL_SEATS ? LARGE_REACH : SMALL_REACH;
}

void ObjectInteractionPanel::RefreshButtons() {
    _isInit = true;
    const auto& points = _objectInteractions->GrounpPoints;
    const bool single = points.size() == 1;
    const float reach = Reach();
    for (const auto& point : points) {
        const auto* seat = point.SeatPoint.Get();
        if (!seat) continue;
        const Vec3 at = seat->Position();
        // A seat exactly at the reach keeps its button: on a bench of four, 2.6 units away is in
        // and 2.7 is out.
        if (!single && glm::distance(_playerPos, at) > reach) {
            RemoveButton(point.GrounpID);
            continue;
        }
        // A button shown before its seat was taken stays until the seat is out of reach.
        if (IsFree(point.GrounpID)) ShowButton(point.GrounpID, at);
    }
}

// A seat is taken only if a record matches both this object's ID and the group, so the same group
// number under another ID does not block it. With no entity or no component there are no records,
// and the seat counts as free.
bool ObjectInteractionPanel::IsFree(int group) const {
    const auto* entity = _interactionEntity.Get();
    const auto* seats = entity ? entity->GetComponent<InteractionInfoCom>() : nullptr;
    if (!seats) return true;
    return std::ranges::none_of(seats->CurSeatPlayerInfo, [&](const auto& seated) {
        const auto& info = seated.second;
        return info.InteractionData.ID == _objectInteractions->ID && info.SeatIndex == group;
    });
}

void ObjectInteractionPanel::ShowButton(int group, Vec3 point) {
    // A group has one button at most; repeated passes reuse it and add no second click handler.
    if (const auto shown = _curShowBtnDic.find(group); shown != _curShowBtnDic.end()) {
        shown->second.EnterBtn.SetActive(true);
        return;
    }
    const ui::Item item(TemplateLoad::Instance().Load(_enterBtn, &Object()));
    const auto button = item.As<ui::Button>();
    // Placed at once, ahead of the next `LateUpdate`, which does it later if there is no camera
    // yet.
    if (const auto* camera = Camera::Main()) {
        const Vec3 screen = camera->WorldToScreen(point);
        button.SetScreenPosition({screen.x, screen.y + BUTTON_RISE});
    }
    button.SetScale(BUTTON_SCALE);
    button.SetActive(true);
    button.OnClick(this, [this, group] { EnterBtnOnClick(group); });
    _curShowBtnDic.emplace(group, BtnInfo{.EnterBtn = button, .Point = point});
}

// `group` is taken by value because `OnHide` passes the key of the very entry that is erased here.
// A group without a button is ignored.
void ObjectInteractionPanel::RemoveButton(int group) {
    const auto shown = _curShowBtnDic.find(group);
    if (shown == _curShowBtnDic.end()) return;
    TemplateLoad::Instance().UnLoad(&shown->second.EnterBtn.Object());
    _curShowBtnDic.erase(shown);
}

void ObjectInteractionPanel::EnterBtnOnClick(int group) {
    auto& bus = *Vantoro::Init().Event;
    // The group doubles as the seat index, the same pairing that `IsFree` compares.
    bus.FireNow(PlayerSeatEvent{.SeatIndex = group, .ObjectInteractions = _objectInteractions});
    bus.FireNow(InteractionPlayerEvent{});
    Close();
}

}  // namespace vantoro
