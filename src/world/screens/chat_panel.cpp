/*
 * Runs the room chat: member portraits, message list, input field, microphone button and the cards
 * for a tapped member. Members, voice state and chat lines are handed in by the owner, while a
 * sent text leaves as an event. Awake binds the items, OnInit hooks them up, OnOpen and OnClose
 * frame each showing, and ReleasePanel undoes OnInit. The voice icon follows from _voiceState and
 * voiceButIsOpen, and msgBarIsOpen holds back the message prompt. Opening the message bar closes
 * both cards, and showing a card closes the message bar.
 */
#include "world/screens/chat_panel.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/events/social_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/kv_component.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/asset_path_joint.h"
#include "framework/resources/template_load.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/account/friend_manager.h"
#include "session/voice/voice_component.h"
#include "world/components/character_model_com.h"
#include "world/screens/friend_action_panel.h"
#include "world/screens/member_portrait_info.h"
#include "world/screens/msg_info.h"

namespace vantoro {
namespace {

using VoiceRoomState = PlayerRoomCom::VoiceRoomState;
using VoiceRoomType = VoiceComponent::VoiceRoomType;

/// The member bar's placement for a number of portraits; a width of 0 keeps the background and the buttons where
/// they are.
struct MemberBarLayout {
    float backgroundWidth;
    float chatButtonX;
    float voiceButtonX;
    float buttonSide;
    float rowX;
    float spacing;
    float leftInset;
    float topInset;
};

// Taken for an empty bar and for more portraits than the table has rows. The row and button sizes
// are still set.
constexpr MemberBarLayout UNCHANGED_LAYOUT{0, 0, 0, ChatPanel::chatBarButDefaultSize, 246, 78, 0, 0};
// The row for a count is at count - 1: three portraits take the third, 957 wide. One and two look
// alike, and from five on the buttons shrink and the portraits get insets.
constexpr std::array<MemberBarLayout, 6> MEMBER_BAR_LAYOUTS{{
    {861, -234, -360, ChatPanel::chatBarButDefaultSize, 246, 78, 0, 0},
    {861, -234, -360, ChatPanel::chatBarButDefaultSize, 246, 78, 0, 0},
    {957, -174, -288, ChatPanel::chatBarButDefaultSize, 174, 48, 0, 0},
    {1053, -117, -231, ChatPanel::chatBarButDefaultSize, 114, 30, 0, 0},
    {1084, -105, -209, ChatPanel::chatBarButReduceSize, 101, 60, 15, 24},
    {1084, -85, -169, ChatPanel::chatBarButReduceSize, 89, 47.7f, 15, 24},
}};
/// More portraits than this are drawn smaller.
constexpr std::size_t FULL_SIZE_PORTRAITS = 4;

// May be null; each user treats that as a microphone that is not sending.
VoiceComponent* Voice() {
    return Vantoro::Init().Voice.Get();
}

// The stored choice of the user. Without one the default of 1 counts, so the microphone is wanted.
bool MicWish() {
    return Vantoro::Init().KV->GetInt(ChatPanel::MIC_OPEN_KEY, 1) != 0;
}

/// The head of the member's avatar; a member no longer in the space shows the default head.
TexturePtr MemberHead(const std::string& uid) {
    const auto* world = Vantoro::Init().EcsWorld.Get();
    const auto* entity = world ? world->GetEntityByNetID(uid) : nullptr;
    const auto* model = entity ? entity->GetComponent<CharacterModelCom>() : nullptr;
    return AssetPathJoint::LoadHeadPortrait(model ? model->bodyID : CharacterModelCom::DEFAULT_BODY);
}

// Touches the item only when its state really changes, so callers can repeat a state freely.
void SetShown(const ui::Item& item, bool shown) {
    if (item.IsActive() != shown) item.SetActive(shown);
}

}  // namespace

std::string ChatPanel::MakeMsgId(const std::string& uid) {
    using namespace std::chrono;
    // Adding 0.5 before the cut rounds to the nearest millisecond: 1500.6 becomes 1501. For uid
    // "u7" the id is then "u71501".
    const auto since1970 = duration<double, std::milli>(WallClock::Now().time_since_epoch()).count();
    return uid + std::to_string(static_cast<long long>(since1970 + 0.5));
}

// A sprite that the fields do not give keeps its present value.
void ChatPanel::Configure(const Fields& fields) {
    voiceCloseSprite = fields["voiceCloseSprite"].Or(voiceCloseSprite);
    voiceOpenSprite = fields["voiceOpenSprite"].Or(voiceOpenSprite);
    voiceLoadingSprite = fields["voiceLoadingSprite"].Or(voiceLoadingSprite);
}

void ChatPanel::Awake() {
    memberBar = Bind("memberBar");
    memberBarBg = Bind("memberBarBg");
    chatButton = Bind<ui::Button>("chatButton");
    voiceButton = Bind<ui::Button>("voiceButton");
    msgPrompt = Bind("msgPrompt");
    memberPortraitPool = Bind("memberPortraitPool");
    chatMsgBar = Bind("chatMsgBar");
    msgView = Bind("msgView");
    closeChatMsgBut = Bind<ui::Button>("closeChatMsgBut");
    inputField = Bind<ui::InputField>("inputField");
    sendButton = Bind<ui::Button>("sendButton");
    msgMountPoint = Bind("msgMountPoint");
    scrollRect = Bind<ui::ScrollView>("scrollRect");
    msgNoneBg = Bind("msgNoneBg");
    memberInfoMountPoint = Bind("memberInfoMountPoint");
    // Templates are not shown themselves; they are loaded anew for each portrait, chat line or
    // card.
    memberPortraitInfoObj = Root().FindTemplate("memberPortraitInfo");
    characterChatMsgObj = Root().FindTemplate("characterChatMsg");
    playerChatMseObj = Root().FindTemplate("playerChatMsg");
    memberInfoPanelObj = Root().FindTemplate("memberInfoPanelObj");
    friendActionPanelObj = Root().FindTemplate("friendActionPanelObj");
}

void ChatPanel::OnInit() {
    // Lets ReleasePanel do its work again after the panel is initialised once more.
    _released = false;
    // The cards come before the handlers, since a tap or a friend request wants to show one.
    MakeMemberCards();
    closeChatMsgBut.OnClick(this, &ChatPanel::CloseChatMsgButOnClick);
    chatButton.OnClick(this, &ChatPanel::ChatButOnClick);
    voiceButton.OnClick(this, &ChatPanel::VoiceButOnClick);
    sendButton.OnClick(this, &ChatPanel::SendButOnClick);
    inputField.Changed().Add(this, &ChatPanel::OnInputChanged);
    inputField.EndedEdit().Add(this, &ChatPanel::OnInputEnded);
    auto& events = *Vantoro::Init().Event;
    receiveAddFriendUnSubscribe =
        events.Subscribe<ReceiveAddFriendApplyEvent>(this, &ChatPanel::OnReceiveAddFriendApply);
    requestSuccMicEvent = events.Subscribe<RequestSuccMicEvent>(this, &ChatPanel::OnRequestSuccMic);
    RefreshVoiceBut();
}

void ChatPanel::OnOpen() {
    SetShown(memberBar, true);
    SetChatMsgBarState(false);
    SetMsgPromptState(false);
}

void ChatPanel::OnClose() {
    SetShown(memberBar, false);
    SetChatMsgBarState(false);
    SetFriendActionPanelActive(false);
    SetMemberInfoPanelActive(false);
    // Forgets the joined state, so that the next report of Joined counts as a change and sets the
    // microphone up again.
    _voiceState = VoiceRoomState::DoNothing;
    while (!memberInfos.empty()) RemoveMemberInfo(memberInfos.size() - 1);
    ClearMsgInfos();
    // Without this the poll would go on for a closed panel. The empty routine left behind lets
    // UpdataVoiceButState start a new one.
    std::exchange(VoiceButStateRoutine, {}).Stop();
}

void ChatPanel::ReleasePanel() {
    // A second call does nothing. The flag is set before anything is unloaded, so a call that
    // arrives during the release stops here too.
    if (std::exchange(_released, true)) return;
    DropMemberCards();
    while (!memberInfos.empty()) RemoveMemberInfo(memberInfos.size() - 1);
    ClearMsgInfos();
    for (const auto& button : {closeChatMsgBut, chatButton, voiceButton, sendButton}) {
        // Handlers are bound to this panel and must be gone before its object is. An item that was
        // never bound is skipped.
        if (button) button.Clicked().Clear();
    }
    if (inputField) {
        inputField.Changed().Clear();
        inputField.EndedEdit().Clear();
    }
    _voiceState = VoiceRoomState::DoNothing;
    // The kept function ends the subscription. It is taken out of the member as it is called, so
    // it is not used twice.
    std::exchange(receiveAddFriendUnSubscribe, {})();
    std::exchange(requestSuccMicEvent, {})();
    MsgBarOpenEvent.Clear();
    // When the release is itself part of the object's destruction, it must not be unloaded a
    // second time.
    if (!Object().IsDying()) TemplateLoad::Instance().UnLoad(&Object());
}

// Works by difference, so a portrait that stays is not rebuilt. With A and B shown and B and C in
// the pool, A is removed and C is added behind B.
void ChatPanel::OnUpdateMemberList(const PlayerRoomCom& roomCom) {
    const auto& pool = roomCom.TeamRoomMemberPool;
    const auto inPool = [&pool](const std::string& uid) {
        return std::any_of(pool.begin(), pool.end(), [&uid](const auto& member) { return member.Uid == uid; });
    };
    // Counts down, because removing an entry shifts those after it and an upward count would skip
    // one.
    for (auto index = memberInfos.size(); index-- > 0;) {
        if (!inPool(memberInfos[index]->Uid())) RemoveMemberInfo(index);
    }
    for (const auto& member : pool) {
        // Looks at the portraits as they are now, so a uid that the pool lists twice still gets
        // only one.
        const bool shown = std::any_of(memberInfos.begin(), memberInfos.end(),
                                       [&member](const auto& info) { return info->Uid() == member.Uid; });
        if (!shown) AddMemberInfo(member.Uid, member.NickName);
    }
}

void ChatPanel::AddMemberInfo(const std::string& uid, const std::string& name) {
    auto* object = TemplateLoad::Instance().Load(memberPortraitInfoObj, &memberPortraitPool.Object());
    auto* info = object ? object->GetComponent<MemberPortraitInfo>() : nullptr;
    if (!info) return VantoLog::error("成员头像缺少 MemberPortraitInfo");
    info->OnInit();
    info->OnOpen();
    info->SetMemberInfo(uid, MemberHead(uid), name);
    info->SetParentObject(memberPortraitPool);
    info->memberProfileButOnClickEvent.Add(this, &ChatPanel::MemberProfileButOnClick);
    // Has to be in the list before the layout is updated, which goes by the list's length.
    memberInfos.emplace_back(info);
    UpdateMemberBarLayout();
}

void ChatPanel::RemoveMemberInfo(std::size_t index) {
    // Copied, because the erase below destroys the entry itself. The entry goes first and the
    // object after it, so the list never holds an unloaded portrait.
    const Ref<MemberPortraitInfo> info = memberInfos[index];
    memberInfos.erase(memberInfos.begin() + static_cast<std::ptrdiff_t>(index));
    if (auto* portrait = info.Get()) {
        portrait->memberProfileButOnClickEvent.Clear();
        TemplateLoad::Instance().UnLoad(&portrait->Object());
    }
    UpdateMemberBarLayout();
}

// Fits the bar to the present number of portraits, so it must follow each change of memberInfos.
// Five give a width of 1084, the chat button at -105, the voice button at -209, and small buttons
// and portraits.
void ChatPanel::UpdateMemberBarLayout() {
    const auto count = memberInfos.size();
    const auto& layout =
        count >= 1 && count <= MEMBER_BAR_LAYOUTS.size() ? MEMBER_BAR_LAYOUTS[count - 1] : UNCHANGED_LAYOUT;
    if (layout.backgroundWidth > 0) {
        // Only the width and the x positions come from the table; height and y stay as the
        // template has them.
        memberBarBg.SetSizeDelta({layout.backgroundWidth, memberBarBg.SizeDelta().y});
        chatButton.SetAnchoredPosition({layout.chatButtonX, chatButton.AnchoredPosition().y});
        voiceButton.SetAnchoredPosition({layout.voiceButtonX, voiceButton.AnchoredPosition().y});
    }
    for (const auto& button : {chatButton, voiceButton}) button.SetSizeDelta(Vec2(layout.buttonSide));
    memberPortraitPool.SetAnchoredPosition({layout.rowX, memberPortraitPool.AnchoredPosition().y});
    memberPortraitPool.Set("spacing", layout.spacing);
    memberPortraitPool.Set("leftPadding", layout.leftInset);
    memberPortraitPool.Set("topPadding", layout.topInset);
    for (const auto& info : memberInfos) info->UpdatePortraitSize(count > FULL_SIZE_PORTRAITS);
}

// A uid without a portrait changes nothing, so voice news may come before the member does.
void ChatPanel::SetMemberVoiceState(const std::string& uid, bool isOpen) {
    for (const auto& info : memberInfos) {
        if (info->Uid() == uid) info->SetMemberVoiceBgState(isOpen);
    }
}

void ChatPanel::MakeMemberCards() {
    auto& templates = TemplateLoad::Instance();
    auto* card = templates.Load(memberInfoPanelObj, &memberInfoMountPoint.Object());
    auto* bar = templates.Load(friendActionPanelObj, &memberInfoMountPoint.Object());
    // A template that cannot be loaded, or lacks its component, leaves its ref empty; the methods
    // that show the cards check for that.
    memberInfoPanel = card ? card->GetComponent<MemberInfoPanel>() : nullptr;
    friendActionPanel = bar ? bar->GetComponent<FriendActionPanel>() : nullptr;
    if (!memberInfoPanel || !friendActionPanel) return VantoLog::error("成员名片或好友操作栏缺少它们的组件");
    memberInfoPanel->OnClose();
    memberInfoPanel->OnInit();
    memberInfoPanel->SetMemberInfoPanelPosAddParent(0, 0, 0, memberInfoMountPoint);
    friendActionPanel->OnInit();
    friendActionPanel->OnClose();
    friendActionPanel->SetFriendActionPanelPosAddParent(0, 0, 0, memberInfoMountPoint);
}

// Closes the cards while they still exist, then unloads them. One that is already dying with its
// parent is left to that, and the refs are emptied so that later calls find no card.
void ChatPanel::DropMemberCards() {
    SetFriendActionPanelActive(false);
    SetMemberInfoPanelActive(false);
    for (SceneObject* object : {memberInfoPanel ? &memberInfoPanel->Object() : nullptr,
                                friendActionPanel ? &friendActionPanel->Object() : nullptr}) {
        if (object && !object->IsDying()) TemplateLoad::Instance().UnLoad(object);
    }
    memberInfoPanel = nullptr;
    friendActionPanel = nullptr;
}

void ChatPanel::SetFriendActionPanelActive(bool isOpen) {
    if (!friendActionPanel) return;
    isOpen ? friendActionPanel->OnOpen() : friendActionPanel->OnClose();
}

void ChatPanel::SetMemberInfoPanelActive(bool isOpen) {
    if (!memberInfoPanel) return;
    isOpen ? memberInfoPanel->OnOpen() : memberInfoPanel->OnClose();
}

void ChatPanel::MemberProfileButOnClick(const std::string& uid) {
    SetChatMsgBarState(false);
    auto& root = Vantoro::Init();
    // The own user and friends get the profile card, anyone else the bar that offers to add them.
    // The other card is closed in each case, as both share one mount point.
    if (uid == root.Account->Uid() || root.FriendManager->GetEntityIDIsMyFriend(uid)) {
        SetFriendActionPanelActive(false);
        SetMemberInfoPanelActive(true);
        if (memberInfoPanel) memberInfoPanel->UpdateMemberInfoPanel(uid);
    } else {
        SetFriendActionPanelActive(true);
        if (friendActionPanel)
            friendActionPanel->UpdateFriendOperation(FriendActionPanel::FriendActionEnum::AddFriend, uid);
        SetMemberInfoPanelActive(false);
    }
}

// Takes over from whatever is open. It uses the same bar as a stranger's portrait, but passes the
// apply id along so that the answer can name the request.
void ChatPanel::OnReceiveAddFriendApply(const ReceiveAddFriendApplyEvent& apply) {
    SetChatMsgBarState(false);
    SetFriendActionPanelActive(true);
    SetMemberInfoPanelActive(false);
    if (friendActionPanel) {
        friendActionPanel->UpdateFriendOperation(FriendActionPanel::FriendActionEnum::ApplyFriend, apply.uid,
                                                 apply.applyId);
    }
}

void ChatPanel::OnRequestSuccMic(const RequestSuccMicEvent&) {
    // Starts from the stored wish, not from what the button showed before.
    voiceButIsOpen = MicWish();
    SetMicState(voiceButIsOpen);
    RefreshVoiceBut();
}

// The stream's flag is the reverse of open. On opening, voiceButIsOpen takes the outcome, so
// without a voice component or after a failed call it turns false; on closing the outcome is not
// used.
void ChatPanel::SetMicState(bool open) {
    auto* voice = Voice();
    if (open) {
        voiceButIsOpen = voice && voice->SetLocalAudioStream(VoiceRoomType::Team, false);
    } else if (voice) {
        voice->SetLocalAudioStream(VoiceRoomType::Team, true);
    }
}

void ChatPanel::SetVoiceMicState(bool isOpen) {
    // Only a first assumption, which SetMicState may take back. The icon is refreshed after it, so
    // it shows what was reached and not what was asked for.
    voiceButIsOpen = isOpen;
    SetMicState(isOpen);
    RefreshVoiceBut();
}

void ChatPanel::RefreshVoiceBut() {
    // Until the room is joined the loading icon wins, whatever the microphone does.
    const auto& icon = _voiceState != VoiceRoomState::Joined ? voiceLoadingSprite
                       : voiceButIsOpen                      ? voiceOpenSprite
                                                             : voiceCloseSprite;
    voiceButton.Set("icon", icon);
}

void ChatPanel::OnVoiceStatusUpdate(VoiceRoomState voiceState) {
    // A repeated report is ignored; otherwise each Joined would apply the stored wish again, over
    // what the user has switched since.
    if (voiceState == _voiceState) return;
    _voiceState = voiceState;
    if (voiceState != VoiceRoomState::Joined) return;
    SetVoiceMicState(MicWish());
}

void ChatPanel::VoiceButOnClick() {
    if (_voiceState != VoiceRoomState::Joined) return;
    const auto* voice = Voice();
    // Reverses what is really being sent, not what the icon says. Without a voice component the
    // wish is to open, which fails and leads to the toast.
    const bool wish = !(voice && voice->GetLocalAudioStreamIsPush());
    SetVoiceMicState(wish);
    // Only a failed opening is told to the user; closing stays silent.
    if (wish && !voiceButIsOpen) Vantoro::Init().UIToast->Toast(MIC_FAILED_TOAST);
}

void ChatPanel::UpdataVoiceButState() {
    // Keeps a single poll alive however often this is called.
    if (!VoiceButStateRoutine.IsRunning()) VoiceButStateRoutine = StartRoutine(PollVoiceButState());
}

// Compares the button with the real stream, at once and then every 3 seconds, and follows the
// stream when they differ. The loop has no end of its own, so it must be stopped from outside, as
// OnClose does.
Routine ChatPanel::PollVoiceButState() {
    constexpr float POLL_SECONDS = 3;
    while (true) {
        const auto* voice = Voice();
        const bool published = voice && voice->GetLocalAudioStreamIsPush();
        if (published != voiceButIsOpen) SetVoiceMicState(published);
        co_await Seconds(POLL_SECONDS);
    }
}

void ChatPanel::SetChatMsgBarHeight(float height) {
    const auto position = chatMsgBar.AnchoredPosition();
    // Never goes below the lowest position: with a lowest of 40, a height of 25 gives 40 and one
    // of 300 stays 300.
    chatMsgBar.SetAnchoredPosition({position.x, std::max(chatMsgBarLowest, height)});
}

void ChatPanel::SetMsgPromptState(bool isOpen) {
    // A prompt asked for while the message bar is open stays hidden, since the messages are in
    // view.
    SetShown(msgPrompt, isOpen && !msgBarIsOpen);
}

// Closing empties both the input and the list, so each opening starts without lines and the owner
// has to fill them in again. Either way the send button starts hidden, with the input at its full
// width.
void ChatPanel::SetChatMsgBarState(bool isOpen) {
    SetShown(chatMsgBar, isOpen);
    SetSendButActive(false);
    if (isOpen) {
        // The empty-list background shows only until AddMessageInfo brings the first line.
        SetShown(msgNoneBg, msgInfos.empty());
    } else {
        inputField.SetText("");
        ClearMsgInfos();
    }
    msgBarIsOpen = isOpen;
}

void ChatPanel::ChatButOnClick() {
    const bool open = !msgBarIsOpen;
    SetChatMsgBarState(open);
    SetShown(msgPrompt, false);
    if (!open) return;
    SetFriendActionPanelActive(false);
    SetMemberInfoPanelActive(false);
    // Raised last, when the bar is open and the cards are closed, so that a listener can add its
    // lines right away.
    MsgBarOpenEvent();
}

void ChatPanel::CloseChatMsgButOnClick() {
    if (msgBarIsOpen) SetChatMsgBarState(false);
}

void ChatPanel::ClearMsgInfos() {
    for (const auto& info : msgInfos) {
        // A row whose object is already gone leaves an empty ref and is passed over.
        if (auto* row = info.Get()) TemplateLoad::Instance().UnLoad(&row->Object());
    }
    msgInfos.clear();
}

void ChatPanel::AddMessageInfo(bool isLeft, const std::string& name, int modleID, const std::string& msg) {
    SetShown(msgNoneBg, false);
    // The side picks the template: left is another character's line, right the player's own.
    auto* object =
        TemplateLoad::Instance().Load(isLeft ? characterChatMsgObj : playerChatMseObj, &msgMountPoint.Object());
    auto* info = object ? object->GetComponent<MsgInfo>() : nullptr;
    if (!info) return VantoLog::error("聊天行缺少 MsgInfo");
    info->OnInit();
    info->SetMemberProfile(AssetPathJoint::LoadHeadPortrait(modleID));
    info->SetMemberName(name);
    info->SetMsgInfo(msg);
    info->SetMsgBarHeight();
    info->SetParentObject(msgMountPoint);
    msgInfos.emplace_back(info);
    // Each new line scrolls the list to its end, even when the user had scrolled away.
    StartRoutine(ScrollToNewestAtEndOfFrame());
}

// Button and input share one row, so the input gives up width while the button shows.
void ChatPanel::SetSendButActive(bool active) {
    VantoLog::Warning(std::string("打开发送按钮：") + (active ? "True" : "False"));
    SetShown(sendButton, active);
    inputField.SetWidth(active ? inputFieldMinWidth : inputFieldMaxWidth);
}

void ChatPanel::OnInputChanged(const std::string& text) {
    SetSendButActive(!text.empty());
    UpdateMsgViewHeight();
}

void ChatPanel::OnInputEnded(const std::string& text) {
    if (text.empty()) inputField.Unfocus();
}

void ChatPanel::SendButOnClick() {
    SendMsg();
    UpdateMsgViewHeight();
}

// Sends the text out as an event with a fresh id. No line is added here; one appears when
// AddMessageInfo is called for it.
void ChatPanel::SendMsg() {
    const auto content = inputField.GetText();
    if (content.empty()) return;
    Vantoro::Init().Event->Fire(SendMsgCommand{{}, content, MakeMsgId(AccountManager::Instance().Uid())});
    // Cleared after the event, so that the same text is not sent by a second tap.
    inputField.SetText("");
}

void ChatPanel::UpdateMsgViewHeight() {
    // The list gets what the input leaves over: with 900 up to the top, a gap of 20 and an input
    // 80 high, it is 800. It therefore has to be worked out again whenever the input grows or
    // shrinks.
    msgView.SetHeight(inputFieldToTopHeight - inputFieldToMsgPanelHeight - inputField.Size().y);
    StartRoutine(ScrollToNewestAtEndOfFrame());
}

void ChatPanel::ScrollRectToLowPos(float pos) {
    scrollRect.SetNormalizedPosition(pos);
}

Routine ChatPanel::ScrollToNewestAtEndOfFrame() {
    // Sizes changed during this frame are settled only at its end; scrolling earlier would aim at
    // the old length. Position 0 is the newest end of the list.
    co_await EndOfFrame();
    ScrollRectToLowPos(0);
}

}  // namespace vantoro
