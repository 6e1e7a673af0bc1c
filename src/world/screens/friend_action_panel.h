#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "session/screens/player_name_item.h"

namespace vantoro {

/// The card of one avatar in the space: name with the star icon, signature, resident line, body portrait, and a
/// background in the colour of the avatar's model. The voice screens open it from their member portraits; it reads all
/// it shows from the avatar. Template: "lines", "background", "signature", "resident" in a line of its own, "portrait",
/// "playerName".
class MemberInfoPanel final : public ui::Widget {
public:
    void OnInit() {}
    void OnOpen() { SetPanelActive(true); }
    void OnClose();
    void SetPanelActive(bool isOpen) const;
    /// A second call for the member that it shows closes it.
    void UpdateMemberInfoPanel(const std::string& uid);
    /// Puts the resident line back in the middle of its own line, whatever moved it, keeping its x.
    void SetMemberAddressPos() const;
    void SetMemberInfoPanelPosAddParent(float x, float y, float z, const ui::Item& parent) const;

    std::string uid;
    bool isInit = false;

private:
    void Awake() override;

    ui::Item infoLayoutGroup;
    ui::Item memberPanelBg;
    ui::Text memberSignature;
    ui::Text memberAddress;
    ui::Image memberBodyPortrait;
    Ref<PlayerNameItem> _playerNameItem;
};

/// The bar under a member's card in the voice screens, with one of two rows: an application to become friends with a
/// member who is not one, or the answer to a member who has applied. It raises commands; the world's friend system
/// sends them. Template: `property Component memberCard`, "mount", "addRow", "applyRow", "sendApply", "agreeApply",
/// "neglectApply", "addDescribe".
class FriendActionPanel final : public ui::Widget {
public:
    enum class FriendActionEnum { AddFriend = 0, ApplyFriend = 1 };

    void OnInit();
    void OnOpen();
    void OnClose();
    void SetPanelActive(bool isOpen) const;
    void SetAddFriendOperateBarActive(bool isOpen) const;
    void SetApplyFriendOperateBarActive(bool isOpen) const;
    /// A tap on the member whose bar is open closes it; an application from that member shows the answer row.
    void UpdateFriendOperation(FriendActionEnum friendOperation, const std::string& uid,
                               const std::string& ApplyId = "null");
    void SetFriendActionPanelPosAddParent(float x, float y, float z, const ui::Item& parent) const;

    std::string uid;
    std::string applyId;

private:
    void OnDestroy() override;
    void SendFriendApplyButOnClick();
    void AgreeFriendApplyButOnClick();
    void NeglectFriendApplyButOnClick();

    ui::Item addFriendOperateBar;
    ui::Item applyFriendOperateBar;
    ui::Button sendFriendApplyBut;
    ui::Button agreeFriendApplyBut;
    ui::Button neglectFriendApplyBut;
    ui::Text addFriendOperationDescribe;
    Ref<MemberInfoPanel> memberInfoPanel;
};

}  // namespace vantoro
