#pragma once

#include <memory>
#include <vector>

#include "framework/ui/item_ui_base.h"
#include "framework/ui/ui_base.h"
#include "protocol/proto.h"
#include "session/screens/player_name_item.h"
#include "world/screens/online_place_item.h"
#include "world/screens/sence_online_card.h"

namespace vantoro {

class AvatarWidget;
class RecyclingScrollList;

/// One friend in a friend list: portrait, name, where the friend is, and signature. A tap opens the friend's detail.
class FriendOnlineCardItem final : public ItemUIBase {
public:
    using OnClick = std::function<void(const msg::friendPlayer&, const ui::Item&)>;

    /// Its signature shows this many characters, then "...".
    static constexpr int BIO_UNITS = 17;

    void SetData(const msg::friendPlayer& player, OnClick onClick);

    msg::friendPlayer Player;
    int Index = 0;

private:
    void OnInit() override;
    /// The index, the `friendPlayer` and the `OnClick`.
    void OnRefreshItem(const std::vector<std::any>& items) override;
    void OnHide() override;

    ui::Text _desc;
    Ref<AvatarWidget> _avatar;
    ui::Button _firendOnlineBtn;
    Ref<PlayerNameItem> _playerNameItem;
    Ref<OnlinePlaceItem> _onlinePlaceItem;
};

/// The card of one friend in the friend detail: name, where the friend is, signature, resident number, body portrait.
/// The place sits after the name, or on a line of its own under it when the two would not fit side by side.
class FriendInfoCard final : public ui::Widget {
public:
    /// From this sum of the name's and the place's widths, in design units, the place takes a line of its own.
    static constexpr float LINE_WRAP_WIDTH = 500;

    void SetData(const msg::friendPlayer& player);
    void Hide();

private:
    void Awake() override;
    static void BindData(const ui::Item& line, const std::string& desc);
    void BindModel(const msg::friendPlayer& player);
    void BindTag(const msg::friendPlayer& player);
    void ChangeLine();

    Ref<PlayerNameItem> _playerNameItem;
    Ref<OnlinePlaceItem> _onlinePlaceItem;
    ui::Item _guideRect;
    ui::Item _layoutRect;
    msg::friendPlayer _curPlayer;
};

/// Slides in beside the friend list: the friend's card, the friend's home with who is there now, and a way to end the
/// friendship. Owned by the friend list screen.
class FriendDetailPanel final : public ui::Widget {
public:
    void OnInit();
    /// `showAct` runs once the home has been asked about and shown.
    void OnShow(const msg::friendPlayer& friendplayer, const ui::Item& itemObj, Action showAct);
    void OnHide();
    void OnDestroys();

private:
    void GetHomePlayers(const std::string& uid, std::function<void(const msg::MsgGetHouseResp&)> handler);
    void EndFriendship();

    Ref<SenceOnlineCardBig> _myHomeCard;
    ui::Button _moreBtn;
    Ref<FriendInfoCard> _uiFriendScriptFriendInfoCard;
    msg::friendPlayer _friendPlayer;
    ui::Item _curItemObj;
    /// Counts the openings, so that the answer about an earlier one is passed over.
    int _opening = 0;
};

/// The sheet of the user's friends: all of them, paged in as the user scrolls, or those at one place. A tap on a row
/// slides the sheet to that friend's detail. Data: "IsShowAllFriend", a bool; without it, "Location", the place's
/// name, and "Players", a `std::shared_ptr<std::vector<msg::friendPlayer>>`.
class FriendListPanel final : public UIBase {
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void RefreshItemAct(const ui::Item& cell, int index);
    int GetItemCount() const;
    void verticalRecyclingScrollSlider(float position);
    void ShowCounts();
    void ShowAllFriendsView(bool all);
    void ShowFriendDetail(const msg::friendPlayer& player, const ui::Item& row);
    void Back2List();
    void PopBack();
    void CloseBtnOnClick();
    void OnFriendRemoved();

    ui::Button _closeBtn;
    ui::Item _textLayout;
    ui::Text _onlineFriendDesc;
    ui::Item _panel;
    ui::Button _popbackBtn;
    ui::Text _totalFriendCount;
    ui::Item _emptyList;
    ui::Text _onlineFriendCount;
    Ref<FriendDetailPanel> _friendDetailPanel;
    Ref<RecyclingScrollList> _verticalRecyclingScrollList;
    ui::Item verticalScrollRect;
    ui::Item _content;
    UnSubscribe _unSubscribe;
    UnSubscribe _updateFriendCountUI;
    bool IsFriendDetailShowing = false;
    std::string _friendPath;
};

}  // namespace vantoro
