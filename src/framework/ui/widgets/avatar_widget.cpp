/*
 * Switches one widget between a portrait and a count: each of the two show methods turns the other
 * item off. Awake looks up the items, and the later calls work through those stored handles.
 * OnDestroys hides the items and drops the id and the listeners, so the widget can be shown again.
 */
#include "framework/ui/widgets/avatar_widget.h"

#include "engine/core/text.h"
#include "framework/resources/asset_path_joint.h"

namespace vantoro {

void AvatarWidget::Awake() {
    _bg = BindOptional("background");
    _redBg = BindOptional("highlight");
    _count = BindOptional<ui::Text>("count");
    _avatar = BindOptional<ui::Button>("avatar");
}

void AvatarWidget::Show(const ui::Item& part, bool shown) {
    if (part) part.SetActive(shown);
}

void AvatarWidget::OnShow(const std::string& id, bool isShowBg) {
    modelId = id;
    Show(_avatar, true);
    Show(_bg, isShowBg);
    Show(_count, false);
    if (!_avatar) return;
    _avatar.Find<ui::Image>("portrait")
        .SetTexture(AssetPathJoint::LoadHeadPortrait(text::ToNumber<int>(id).value_or(-1)));
}

void AvatarWidget::OnShowNumber(int count) {
    Show(_avatar, false);
    Show(_bg, true);
    Show(_count, true);
    if (_count) _count.SetText(std::to_string(count));
}

void AvatarWidget::OnClick(Action action) {
    if (!_avatar) return;
    _avatar.Set("passive", false);
    _avatar.Clicked().Add(std::move(action));
}

void AvatarWidget::OnDestroys() {
    modelId.clear();
    if (_avatar) {
        _avatar.Clicked().Clear();
        _avatar.Set("passive", true);
    }
    // The highlight is part of this because neither show method touches it: one left on would
    // still be there at the next use.
    for (const auto& part : std::initializer_list<ui::Item>{_bg, _redBg, _avatar, _count}) Show(part, false);
}

}  // namespace vantoro
