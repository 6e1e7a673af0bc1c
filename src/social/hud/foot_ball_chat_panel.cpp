/*
 * Builds a row of player icons from the roster on opening and then follows change events, with the
 * map from uid to icon as the record of who is in the row. The versus marker and the row's
 * visibility are worked out from that map, so both are refreshed after each roster event. Two
 * overlays, loaded once and then only opened and closed, answer taps and friend requests, one at a
 * time. The match's voice room is joined as the last step of opening and left on hiding.
 */
#include "social/hud/foot_ball_chat_panel.h"

#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/template_load.h"
#include "session/account/account_manager.h"
#include "session/account/friend_manager.h"
#include "session/voice/voice_component.h"
#include "social/hud/player_icon_item.h"
#include "world/components/foot_ball_field_com.h"
#include "world/screens/friend_action_panel.h"

namespace vantoro {

void FootBallChatPanel::OnInit() {
    const auto roster = Data<std::shared_ptr<FootBallFieldCom::Team>>("PlayerInfo");
    const auto groundId = Data<std::string>("Groundid");
    _playerIconItemObj = Root().FindTemplate("playerIconItem");
    _memberInfoObj = Root().FindTemplate("memberInfo");
    _friendActionObj = Root().FindTemplate("friendAction");
    _vsText = Bind("vsText");
    _itemParent = Bind("itemParent");

    for (const auto& [_, info] : *roster) CreateItem(info);
    // Needs the icons to be in the map already, as does ShowVsText.
    ShowRow();
    auto& bus = *Vantoro::Init().Event;
    _footBallChatPanelRefEvent = bus.Subscribe<FootBallChatPanelRefEvent>(this, &FootBallChatPanel::RefPanel);
    _receiveAddFriendUnSubscribe =
        bus.Subscribe<ReceiveAddFriendApplyEvent>(this, &FootBallChatPanel::ReceiveAddFriendApplyEventCallBack);
    ShowVsText();
    CreateFirendInfoPanel();
    // Without a voice component the panel still works, just with no voice room and no speaking
    // marks.
    if (auto* voice = Vantoro::Init().Voice.Get()) {
        voice->JoinTeamVoiceRoom(groundId, {this, &FootBallChatPanel::JoinVoiceRoomSuccess},
                                 {this, &FootBallChatPanel::JoinVoiceRoomFail});
    }
}

// The icons go one by one through RemoveItem instead of by clearing the map, since each has to be
// hidden and its object unloaded.
void FootBallChatPanel::OnHide() {
    UIBase::OnHide();
    while (!_playerIconItem.empty()) RemoveItem(_playerIconItem.begin()->first);
    std::exchange(_footBallChatPanelRefEvent, {})();
    std::exchange(_receiveAddFriendUnSubscribe, {})();
    // Leaving also gives up a join whose token has not come yet, so that the token opens nothing.
    if (auto* voice = Vantoro::Init().Voice.Get()) {
        voice->ExitTeamVoiceRoom({this, &FootBallChatPanel::ExitVoiceRoomSuccess},
                                 {this, &FootBallChatPanel::ExitVoiceRoomFail});
    }
}

void FootBallChatPanel::CreateItem(const std::shared_ptr<FootBallFileldTeamInfo>& info) {
    const ui::Item item(TemplateLoad::Instance().Load(_playerIconItemObj, &_itemParent.Object()));
    // Counted after the load, so the new icon is included. With four children a red icon goes to
    // index 3, the end, and a blue one to index 1, which pushes the later ones along; a lone icon
    // gets index 0 whatever its side.
    const auto count = static_cast<int>(_itemParent.Children().size());
    // Red at the end, blue next to the first.
    item.SetSiblingIndex(info->IsRed || count < 2 ? count - 1 : 1);
    auto* icon = item.GetComponent<PlayerIconItem>();
    icon->Init(info, {this, &FootBallChatPanel::MemberProfileButOnClick});
    _playerIconItem[info->BasePlayer.uid()] = icon;
}

void FootBallChatPanel::RemoveItem(const std::string& uid) {
    const auto found = _playerIconItem.find(uid);
    if (found == _playerIconItem.end()) return;
    // The object may already be gone; its entry is erased all the same.
    if (auto* icon = found->second.Get()) {
        icon->Hide();
        TemplateLoad::Instance().UnLoad(&icon->Object());
    }
    // Erased by iterator and as the last step: OnHide passes the key of this very entry as `uid`,
    // and that reference dies here.
    _playerIconItem.erase(found);
}

void FootBallChatPanel::ShowVsText() {
    int red = 0;
    int blue = 0;
    for (const auto& [_, icon] : _playerIconItem) {
        // An icon that is gone, or that has no player info, counts for neither side.
        if (icon && icon->FootBallFileldTeamInfo) ++(icon->FootBallFileldTeamInfo->IsRed ? red : blue);
    }
    // Both sides need a player: two reds and no blue hide the marker, and the first blue to arrive
    // brings it up.
    _vsText.SetActive(red > 0 && blue > 0 && red + blue >= 2);
}

void FootBallChatPanel::ShowRow() {
    // A row of one player stays hidden.
    _itemParent.SetActive(_playerIconItem.size() > 1);
}

// The click and friend request handlers use both overlays without a null check, so this has to run
// before any of them can be called.
void FootBallChatPanel::CreateFirendInfoPanel() {
    auto* card = TemplateLoad::Instance().Load(_memberInfoObj, &Object());
    _memberInfoPanel = card->GetComponent<MemberInfoPanel>();
    _memberInfoPanel->SetMemberInfoPanelPosAddParent(OVERLAY_X, OVERLAY_Y, 0, Root());
    _memberInfoPanel->OnInit();
    // Closed straight after its setup, so that nothing covers the HUD until a tap or a request
    // opens it.
    _memberInfoPanel->OnClose();
    auto* bar = TemplateLoad::Instance().Load(_friendActionObj, &Object());
    _friendActionPanel = bar->GetComponent<FriendActionPanel>();
    _friendActionPanel->SetFriendActionPanelPosAddParent(OVERLAY_X, OVERLAY_Y, 0, Root());
    _friendActionPanel->OnInit();
    _friendActionPanel->OnClose();
    // Measured from the foot of the screen, where the templates anchor them: above the players' row, and clear of the
    // own avatar in the middle.
    for (const ui::Item& overlay : {_memberInfoPanel->Root(), _friendActionPanel->Root()}) {
        overlay.SetAnchoredPosition({OVERLAY_X, OVERLAY_Y});
    }
}

void FootBallChatPanel::RefPanel(const FootBallChatPanelRefEvent& change) {
    if (!change.FootBallFileldTeamInfo) return;
    const std::string uid = change.FootBallFileldTeamInfo->BasePlayer.uid();
    // Done for arrivals as well as departures. CreateItem overwrites the map entry, so an icon
    // still held there would stay in the row with nothing left to remove it. A player who changes
    // sides is thus rebuilt in the right place, and for a newcomer this does nothing.
    RemoveItem(uid);
    if (change.IsRemove) {
        // Closes an overlay only if it is about the player who left; one about somebody else stays
        // open.
        if (_memberInfoPanel && _memberInfoPanel->uid == uid) SetMemberInfoPanelActive(false);
        if (_friendActionPanel && _friendActionPanel->uid == uid) SetFriendActionPanelActive(false);
    } else {
        CreateItem(change.FootBallFileldTeamInfo);
    }
    ShowVsText();
    ShowRow();
}

// Both overlays sit at the same position, so opening one closes the other first. Closing touches
// only the one named.
void FootBallChatPanel::SetMemberInfoPanelActive(bool isOpen) {
    if (isOpen) {
        _friendActionPanel->OnClose();
        _memberInfoPanel->OnOpen();
    } else {
        _memberInfoPanel->OnClose();
    }
}

void FootBallChatPanel::SetFriendActionPanelActive(bool isOpen) {
    if (isOpen) {
        _memberInfoPanel->OnClose();
        _friendActionPanel->OnOpen();
    } else {
        _friendActionPanel->OnClose();
    }
}

void FootBallChatPanel::MemberProfileButOnClick(const std::string& uid) {
    // The user and their friends get the profile card; everyone else gets the bar with the offer
    // to add them.
    const bool known = uid == AccountManager::Instance().Uid() || FriendManager::Instance().GetEntityIDIsMyFriend(uid);
    if (known) {
        SetMemberInfoPanelActive(true);
        _memberInfoPanel->UpdateMemberInfoPanel(uid);
    } else {
        SetFriendActionPanelActive(true);
        _friendActionPanel->UpdateFriendOperation(FriendActionPanel::FriendActionEnum::AddFriend, uid);
    }
}

// A request takes the overlay's place at once, even if a player's card is open. The id of the
// request goes along, which the offer to a stranger does not have.
void FootBallChatPanel::ReceiveAddFriendApplyEventCallBack(const ReceiveAddFriendApplyEvent& apply) {
    SetFriendActionPanelActive(true);
    _friendActionPanel->UpdateFriendOperation(FriendActionPanel::FriendActionEnum::ApplyFriend, apply.uid,
                                              apply.applyId);
}

// The speaker callback is set only after a successful join, so a failed one leaves it untouched.
void FootBallChatPanel::JoinVoiceRoomSuccess(const std::string& /*roomId*/) {
    if (auto* voice = Vantoro::Init().Voice.Get())
        voice->_onTeamRoomMemberVoiceStateChanged = {this, &FootBallChatPanel::FootBallTalking};
}

void FootBallChatPanel::JoinVoiceRoomFail(const std::string& text) {
    VantoLog::error("加入语音房间失败  errorMsg:" + text);
}

// The callback is dropped when the exit is answered, not at the moment of hiding. Reports that
// come in between find an empty row and change nothing.
void FootBallChatPanel::ExitVoiceRoomSuccess() {
    if (auto* voice = Vantoro::Init().Voice.Get()) voice->_onTeamRoomMemberVoiceStateChanged = {};
}

void FootBallChatPanel::ExitVoiceRoomFail(const std::string& text) {
    // A hidden HUD hears no more of who speaks.
    if (auto* voice = Vantoro::Init().Voice.Get()) voice->_onTeamRoomMemberVoiceStateChanged = {};
    VantoLog::error("退出语音房间失败  errorMsg:" + text);
}

void FootBallChatPanel::FootBallTalking(const std::map<std::string, bool>& speaking) {
    for (const auto& [uid, isTalking] : speaking) {
        // Voice reports and roster events arrive separately, so a speaker may have no icon here
        // and is passed over.
        if (const auto icon = _playerIconItem.find(uid); icon != _playerIconItem.end() && icon->second) {
            icon->second->FootBallTalking(uid, isTalking);
        }
    }
}

}  // namespace vantoro
