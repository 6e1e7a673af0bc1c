#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "framework/core/release_handle.h"
#include "world/screens/team_chat_screen.h"

namespace vantoro {

class FriendActionPanel;
class MemberInfoPanel;
class MemberPortraitInfo;
class MsgInfo;
struct ReceiveAddFriendApplyEvent;
struct RequestSuccMicEvent;

/// The team room's overlay at the bottom of a space: the members' portraits with their speaking rings, the room's
/// microphone switch, and the chat bar with the room's lines and an input. It keeps no room state of its own: the
/// player chat system makes it, feeds it on every fixed step and tears it down. Main thread.
///
/// Template: "memberBar" (with "memberBarBg", "chatButton", "voiceButton", "msgPrompt", "memberPortraitPool") and
/// "chatMsgBar" (with "msgView", "closeChatMsgBut", "inputField", "sendButton", "msgMountPoint", "scrollRect",
/// "msgNoneBg"), "memberInfoMountPoint"; the templates `memberPortraitInfo`, `characterChatMsg`, `playerChatMsg`,
/// `memberInfoPanelObj` and `friendActionPanelObj`. Fields: the microphone's icons `voiceCloseSprite`,
/// `voiceOpenSprite` and `voiceLoadingSprite`.
///
/// A tap on a member's portrait shows the member's card, or for someone who is not yet a friend the bar that applies
/// to become one; an application from another member shows the bar's answer row.
class ChatPanel final : public ui::Widget, public TeamChatScreen {
public:
    static constexpr float inputFieldMinWidth = 640;
    static constexpr float inputFieldMaxWidth = 830;
    static constexpr float inputFieldToTopHeight = 1037;
    static constexpr float inputFieldToMsgPanelHeight = 51;
    static constexpr float chatBarButDefaultSize = 84;
    static constexpr float chatBarButReduceSize = 72;
    /// The chat bar never sits lower than this, in design units.
    static constexpr float chatMsgBarLowest = 402;
    static constexpr char MIC_OPEN_KEY[] = "MicOpen";
    static constexpr char MIC_FAILED_TOAST[] = "打开麦克风失败，请检查麦克风权限是否开启";

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override { ReleasePanel(); }
    void OnUpdateMemberList(const PlayerRoomCom& roomCom) override;
    void OnVoiceStatusUpdate(PlayerRoomCom::VoiceRoomState voiceState) override;
    void SetMemberVoiceState(const std::string& uid, bool isOpen) override;
    void SetChatMsgBarHeight(float height) override;
    void SetMsgPromptState(bool isOpen) override;
    bool MsgBarIsOpen() const override { return msgBarIsOpen; }
    void AddMessageInfo(bool isLeft, const std::string& name, int modleID, const std::string& msg) override;

    /// Tears the overlay down and destroys it; a second call finds nothing left to do.
    void ReleasePanel();
    bool GetMsgBarState() const { return msgBarIsOpen; }
    void SetVoiceMicState(bool isOpen);
    void SetFriendActionPanelActive(bool isOpen);
    void SetMemberInfoPanelActive(bool isOpen);
    void ScrollRectToLowPos(float pos);
    void RemoveMessageInfo() {}
    /// Starts following the microphone every 3 s, so that the button shows what the voice channel publishes even when
    /// something else opens or closes it. Closing the overlay stops it.
    void UpdataVoiceButState();

    /// The id of a line sent now: the user's uid and the milliseconds since 1970, joined.
    static std::string MakeMsgId(const std::string& uid);

private:
    void Configure(const Fields& fields) override;
    void Awake() override;

    void MakeMemberCards();
    void DropMemberCards();
    void AddMemberInfo(const std::string& uid, const std::string& name);
    void RemoveMemberInfo(std::size_t index);
    void UpdateMemberBarLayout();
    void MemberProfileButOnClick(const std::string& uid);
    void OnReceiveAddFriendApply(const ReceiveAddFriendApplyEvent& apply);
    void OnRequestSuccMic(const RequestSuccMicEvent&);

    void SetMicState(bool open);
    void RefreshVoiceBut();
    void VoiceButOnClick();

    void SetChatMsgBarState(bool isOpen);
    void ChatButOnClick();
    void CloseChatMsgButOnClick();
    void ClearMsgInfos();
    void SetSendButActive(bool active);
    void OnInputChanged(const std::string& text);
    void OnInputEnded(const std::string& text);
    void SendButOnClick();
    void SendMsg();
    void UpdateMsgViewHeight();
    Routine ScrollToNewestAtEndOfFrame();
    Routine PollVoiceButState();

    ui::Item memberBar, memberBarBg, msgPrompt, memberPortraitPool;
    ui::Button chatButton, voiceButton;
    ui::Item chatMsgBar, msgView, msgMountPoint, msgNoneBg, memberInfoMountPoint;
    ui::Button closeChatMsgBut, sendButton;
    ui::InputField inputField;
    ui::ScrollView scrollRect;
    TemplatePtr memberPortraitInfoObj, characterChatMsgObj, playerChatMseObj, memberInfoPanelObj, friendActionPanelObj;
    std::string voiceCloseSprite = "mic_off";
    std::string voiceOpenSprite = "mic";
    std::string voiceLoadingSprite = "mic_wait";

    bool msgBarIsOpen = false;
    bool voiceButIsOpen = false;
    bool _released = false;
    std::vector<Ref<MemberPortraitInfo>> memberInfos;
    std::vector<Ref<MsgInfo>> msgInfos;
    Ref<MemberInfoPanel> memberInfoPanel;
    Ref<FriendActionPanel> friendActionPanel;
    PlayerRoomCom::VoiceRoomState _voiceState = PlayerRoomCom::VoiceRoomState::DoNothing;
    UnSubscribe receiveAddFriendUnSubscribe;
    UnSubscribe requestSuccMicEvent;
    RoutineHandle VoiceButStateRoutine;
};

}  // namespace vantoro
