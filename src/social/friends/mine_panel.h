#pragma once

#include <vector>

#include "framework/ui/ui_base.h"
#include "session/screens/player_name_item.h"
#include "world/screens/sence_online_card.h"

namespace vantoro {

/// The card of the signed-in user's own profile: name, signature, resident number and body portrait, each of which a
/// tap edits.
class MineInfoCard final : public ui::Widget {
public:
    void Init();
    void OnShow();
    void BindAccountInfo();
    void Hide();
    /// For a layout that offers a way home.
    static void GotoMyHome();

private:
    /// An empty text hides the line.
    static void BindData(const ui::Item& line, const ui::Text& label, const std::string& text);
    void BindModel();
    static void SwitchModel();

    ui::Button _desc;
    ui::Text _thirdText;
    ui::Button _myModelBtn;
    Ref<PlayerNameItem> _playerNameItem;
    ui::Button _nameBtn;
    UnSubscribe _unSubscribe;
};

/// The user's own page, which rises from the bottom: the profile card, the friend counts and one card for each place
/// where friends are online, from which the user goes there. No data.
class MinePanel final : public UIBase {
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void Refresh();
    void ShowFriendsCount();
    void ShowFriendData();
    void PopupPanel();
    void ClosePanel();
    void ClearItem();
    void SpaceButOnClickCallBack(const SenceOnlineCardSmall::SpaceButOnClickData& data);
    void CheckDynamicABVersionCallBack(bool needsDownload);
    void Travel(bool queued);

    Ref<MineInfoCard> _mineInfoCard;
    ui::Item _layout;
    ui::Text _onlineText;
    ui::Button _onlineBtn;
    ui::Item _scrollView;
    ui::Item _friendsCard;
    UnSubscribe UnSubscribe;
    vantoro::UnSubscribe _updateFriendCountUI;
    std::string confirmPanelID;
    SenceOnlineCardSmall::SpaceButOnClickData spaceButOnClickData;
    bool isSwitchScene = false;
    std::vector<Ref<SenceOnlineCardSmall>> _senceOnlineCard;
};

}  // namespace vantoro
