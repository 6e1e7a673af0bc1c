#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/release_handle.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

class FriendActionPanel;
class MemberInfoPanel;
class PlayerIconItem;
struct FootBallChatPanelRefEvent;
struct FootBallFileldTeamInfo;
struct ReceiveAddFriendApplyEvent;

/// The HUD of a football match, in place of the team room's: an icon for each player of the two sides, a versus
/// marker, a ring round whoever speaks, and the match's voice room, joined while it is open. A tap on an icon opens
/// the player's card, or the bar to ask a stranger to be friends. The pitch opens it once the user has joined a side
/// and closes it once the user has left. Data: "PlayerInfo", the roster, a `std::shared_ptr<FootBallFieldCom::Team>`;
/// "Groundid", the match's id, a string. Template: "itemParent", "vsText"; `property Component playerIconItem`,
/// `memberInfo`, `friendAction`.
class FootBallChatPanel final : public UIBase {
public:
    /// Of the two overlays over the HUD, in design units.
    static constexpr float OVERLAY_X = 0;
    static constexpr float OVERLAY_Y = 340;

private:
    void OnInit() override;
    void OnHide() override;

    void CreateItem(const std::shared_ptr<FootBallFileldTeamInfo>& info);
    void RemoveItem(const std::string& uid);
    void ShowVsText();
    void ShowRow();
    void CreateFirendInfoPanel();
    void RefPanel(const FootBallChatPanelRefEvent& change);
    void SetMemberInfoPanelActive(bool isOpen);
    void SetFriendActionPanelActive(bool isOpen);
    void MemberProfileButOnClick(const std::string& uid);
    void ReceiveAddFriendApplyEventCallBack(const ReceiveAddFriendApplyEvent& apply);

    void JoinVoiceRoomSuccess(const std::string& roomId);
    void JoinVoiceRoomFail(const std::string& text);
    void ExitVoiceRoomSuccess();
    void ExitVoiceRoomFail(const std::string& text);
    void FootBallTalking(const std::map<std::string, bool>& speaking);

    TemplatePtr _playerIconItemObj;
    TemplatePtr _memberInfoObj;
    TemplatePtr _friendActionObj;
    ui::Item _vsText;
    ui::Item _itemParent;
    Ref<MemberInfoPanel> _memberInfoPanel;
    Ref<FriendActionPanel> _friendActionPanel;
    std::map<std::string, Ref<PlayerIconItem>> _playerIconItem;
    UnSubscribe _footBallChatPanelRefEvent;
    UnSubscribe _receiveAddFriendUnSubscribe;
};

}  // namespace vantoro
