#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "protocol/base.pb.h"

namespace vantoro {

/// One topic tab of the board, a toggle in the tab's colour. Choosing it tells the board through `CommentBoardTabEvent`
/// and gives the input its hint through `ChangdeBoardInputTextEvent`. Made and destroyed by the board screen.
class CommentTopicItem final : public ui::Widget {
public:
    /// On when the tab is `dbIndex`; that fires no tab event.
    void Init(const msg::mesBoardTab& mesBoardTab, const ui::Item& toggleGroup, int dbIndex);
    void Hide();

    const msg::mesBoardTab& CurTab() const { return _curTab; }

private:
    void ChangeBtnColor(bool isOn);
    void TagBtnOnClick(bool isOn);

    ui::Toggle _tagToggle;
    ui::Item _tagBtnImg;
    ui::Text _tagText;
    msg::mesBoardTab _curTab;
};

}  // namespace vantoro
