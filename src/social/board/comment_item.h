#pragma once

#include <string>

#include "framework/ui/item_ui_base.h"
#include "social/board/comment_board_data_provider.h"

namespace vantoro {

class AvatarWidget;
class PlayerNameItem;

/// One post of the board: the author's portrait and name, the text as typed, the time, the like with its count, and
/// the delete for those who may. The board's list reuses a row for one post after another; each fill rebinds it all.
/// Values of a fill: the index (int), the post (`BoardPost`), the like action (`Callback<bool>`) and the tab (int).
class CommentItem final : public ItemUIBase {
public:
    /// 999 as it is, 1000 and more in thousands with one decimal, rounded half up: "1.0k", "25.6k".
    static std::string GetLikeCountText(int likeNum);
    /// "HH:mm" on the same day by the server's clock, "昨天" on the day before, otherwise "yyyy-MM-dd".
    static std::string MessageTime(std::int64_t mesCreat);

    /// The post shown; null before the first fill.
    const BoardPost& Post() const { return _curMes; }

    int Index = 0;

private:
    /// What a delete needs, taken when it is asked for: the row may show another post by the time it is confirmed.
    struct Deletion {
        std::string mesId;
        int tabIndex = 1;
        int index = 0;
        bool isSuper = false;
    };

    void OnInit() override;
    void OnRefreshItem(const std::vector<std::any>& obejceInfo) override;
    void OnHide() override;

    void BindMsg();
    void RefTimeTextPos();
    void RefreshHeight();
    void OnLike(bool isOn);
    void DelBtnOnClick();
    void DelReq(const std::string& delTitle, std::vector<ui::Text::Span> delContent, Deletion deletion);
    void DelMessageReq(Deletion deletion);

    ui::Item _item;
    ui::Text _contentText;
    ui::Toggle _likeToggle;
    ui::Item _checkmark;
    ui::Text _likeCountText;
    ui::Text _timerText;
    ui::Button _delBtn;
    Ref<AvatarWidget> _avatarWidget;
    Ref<PlayerNameItem> _playerNameItem;

    BoardPost _curMes;
    Callback<bool> _likeAction;
    int _curTabIndex = 1;
};

}  // namespace vantoro
