/*
 * Keeps chat bubbles as children of one root and moves that root to the screen point of a world
 * position. AddBubbleMsg inserts the new bubble as first sibling, and SetMsgPos, run at the end of
 * that frame, chains the rest upward from it, so sibling order is stacking order. AddBubbleMsg
 * raises _mayHoldBubbles and UpdateNameUIPos lowers it on finding no children, which keeps the
 * per-frame call cheap for an empty stack.
 */
#include "social/bubbles/bubble_msg_root_ui.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/screen.h"
#include "framework/core/app_const.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/core/vantoro.h"
#include "framework/resources/template_load.h"
#include "social/bubbles/bubble_msg_info.h"
#include "social/hud/game_panel.h"

namespace vantoro {

void BubbleMsgRootUI::Configure(const Fields& fields) {
    d_UpliftDis = fields["d_UpliftDis"].Or(d_UpliftDis);
    u_UpliftDis = fields["u_UpliftDis"].Or(u_UpliftDis);
    infoHeightSpacing = fields["infoHeightSpacing"].Or(infoHeightSpacing);
}

void BubbleMsgRootUI::Awake() {
    bubbleMsgObj = Root().FindTemplate("bubbleMsgObj");
    unInteraciontOffsetEvent =
        Vantoro::Init().Event->Subscribe<InteraciontOffsetEvent>(this, &BubbleMsgRootUI::OnOffset);
}

void BubbleMsgRootUI::OnOffset(const InteraciontOffsetEvent& offset) {
    if (offset.UID == uid) Offset = offset.Offset;
}

void BubbleMsgRootUI::SetBubbleMsgRootShowState(bool isShow) const {
    if (Object().IsActive() != isShow) Object().SetActive(isShow);
}

void BubbleMsgRootUI::UpdateNameUIPos(Vec3 targetPos, bool isUplift) const {
    // Nothing to show: a crowd's stacks are mostly empty, and most have never held a bubble.
    if (!_mayHoldBubbles) return;
    const auto* camera = Camera::Main();
    if (!camera) return;
    const auto bubbles = Root().Children();
    if (bubbles.empty()) {
        _mayHoldBubbles = false;
        return;
    }
    const float height = isUplift ? u_UpliftDis : d_UpliftDis;
    // Offset.y points down, so it is subtracted: with an uplift of 3.8 and an Offset of {0.5, 1}
    // the point lies 2.8 above the target and 0.5 to its right.
    const Vec3 screen = camera->WorldToScreen(targetPos + UP * (height - Offset.y) + RIGHT * Offset.x);
    float widest = 0;
    for (const auto& bubble : bubbles) {
        if (bubble.IsActive()) widest = std::max(widest, bubble.Size().x);
    }
    Root().SetScreenPosition({GamePanel::ClearOfButtons(screen.x, widest * screen::PixelsPerUnit() / 2), screen.y});
}

SceneObject* BubbleMsgRootUI::InstantiateBubbleMsgObj() const {
    return TemplateLoad::Instance().Load(bubbleMsgObj, &Object());
}

void BubbleMsgRootUI::AddBubbleMsg(const std::string& msgInfo) {
    auto* object = InstantiateBubbleMsgObj();
    auto* bubble = object ? object->GetComponent<BubbleMsgInfo>() : nullptr;
    if (!bubble) return;
    _mayHoldBubbles = true;
    bubble->Root().SetAsFirstSibling();
    bubble->SetMsgInfoHeight(0);
    bubble->SetBubbleInfo(msgInfo);
    StartRoutine(SetMsgPosAtEndOfFrame());
}

Routine BubbleMsgRootUI::SetMsgPosAtEndOfFrame() {
    // The new bubble's height is known once the frame's layout has run; stacking earlier would use
    // a stale size.
    co_await EndOfFrame();
    SetMsgPos();
}

void BubbleMsgRootUI::SetMsgPos() const {
    // The gap scales with the screen's height in pixels, as the rest of the canvas does.
    const float gap = infoHeightSpacing * (screen::Size().y / AppConst::designScreenResolution.y);
    const auto children = Root().Children();
    // The first child stays put and each later one builds on the position just given to its
    // predecessor. With a gap of 24 and heights of 60 and 40, starting at 0, the next two land at
    // 84 and 148.
    for (std::size_t i = 1; i < children.size(); ++i) {
        const auto& below = children[i - 1];
        children[i].SetAnchoredPosition({0, below.AnchoredPosition().y + below.Size().y + gap});
    }
}

}  // namespace vantoro
