#pragma once

#include "framework/core/release_handle.h"
#include "framework/ui/item_ui_base.h"
#include "social/stars/celebrity_panel.h"

namespace vantoro {

class AvatarWidget;
class OnlinePlaceItem;
class PlayerNameItem;
struct RefReserveTagEvent;

/// One row of the star list: portrait, name with the star's mark, the line about the star, where the star is, and a
/// tag for the user's reservation of the star's show. A tap opens the profile. The row follows reservations made on
/// the profile for as long as it lives, also while the list is hidden.
/// Values of a fill: the index (int), the star (`StarRecord`) and the reservation state (int).
class CelebrityItem final : public ItemUIBase {
public:
    /// Between the name widget, whose width takes in the star's mark, and the tag.
    static constexpr float TAG_GAP = 18;

    const StarRecord& Star() const { return curStarDSV; }

private:
    void OnInit() override;
    void OnRefreshItem(const std::vector<std::any>& values) override;
    void OnHide() override;

    void ItemBtnOnClick();
    void RefReserveTagEvent(const struct RefReserveTagEvent& event);
    void RefReserveTagText();
    void RefUI();
    void RefReserveTag();

    Ref<AvatarWidget> _avatarWidget;
    Ref<PlayerNameItem> _playerNameItem;
    ui::Text _occupationText;
    ui::Button _itemBtn;
    Ref<OnlinePlaceItem> _onlinePlaceItem;
    ui::Item _reserveTag;
    ui::Text _reserveTagText;

    int _itemIndex = 0;
    StarRecord curStarDSV;
    int _reservedState = 0;
    UnSubscribe _refReserveTagEvent;
};

}  // namespace vantoro
