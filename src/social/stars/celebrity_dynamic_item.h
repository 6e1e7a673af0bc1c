#pragma once

#include "framework/ui/item_ui_base.h"
#include "social/stars/celebrity_info_panel.h"

namespace vantoro {

class AvatarWidget;

/// One post of a star's feed: the star's portrait, the text as written, its time and the like with its count. On the
/// user's own profile a tap on the row offers to delete the post. The feed reuses a row for one post after another.
/// Values of a fill: the index (int), the post (`StarPost`) and the star's model id (decimal text).
class CelebrityDynamicItem final : public ItemUIBase {
public:
    /// Each pair of spaces, taken from the left, becomes a line break.
    static std::string BreakLines(const std::string& text);

    const StarPost& Post() const { return _curVtMes; }

private:
    void OnInit() override;
    void OnRefreshItem(const std::vector<std::any>& values) override;
    void OnHide() override;

    void ShowLike();
    void OnLike(bool isOn);
    void ItemBtnOnClick();

    ui::Text _dynamicText;
    ui::Text _timerText;
    Ref<AvatarWidget> _avatarWidget;
    ui::Toggle _likeToggleBtn;
    ui::Text _liskeNum;
    ui::Item _heartImg;
    ui::Button _itemBtn;

    int _index = 0;
    StarPost _curVtMes;
};

}  // namespace vantoro
