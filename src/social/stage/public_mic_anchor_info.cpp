/*
 * Fills one anchor's card and turns its taps into mute changes, of the own microphone or of
 * another anchor's voice. The marks go through `SetVoiceCloseState` and `SetVoiceState`, which
 * share `isShowVoiceCloseImage` so that the muted mark wins over the speaking one. For that reason
 * a handler sets the muted mark first and the speaking mark after it.
 */
#include "social/stage/public_mic_anchor_info.h"

#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/asset_path_joint.h"
#include "framework/ui/ui_toast.h"
#include "framework/ui/widgets/long_click.h"
#include "session/account/account_manager.h"
#include "session/screens/player_name_item.h"
#include "session/voice/voice_component.h"
#include "world/systems/player_room_controller.h"

namespace vantoro {
namespace {

using VoiceRoomType = VoiceComponent::VoiceRoomType;

VoiceComponent* Voice() {
    return Vantoro::Init().Voice.Get();
}

// Touches the item only on a change, as the bar repeats `SetVoiceState` at each of its updates.
void SetIconShown(const ui::Item& item, bool shown) {
    if (item.IsActive() != shown) item.SetActive(shown);
}

}  // namespace

void PublicMicAnchorInfo::Awake() {
    voiceListenBut = Bind<ui::Button>("voiceListenBut");
    headPortrait = Bind<ui::Image>("headPortrait");
    voiceOpen = Bind("voiceOpen");
    voiceClose = Bind("voiceClose");
    _playerNameItem = BindWidget<PlayerNameItem>("playerName");
}

void PublicMicAnchorInfo::OnDestroy() {
    uid.clear();
    if (voiceListenBut) voiceListenBut.Clicked().Clear();
}

void PublicMicAnchorInfo::OnInit(const PlayerRoomCom::NationalRoomMember& member) {
    isForbidAnchor = false;
    voiceListenBut.OnClick(this, &PublicMicAnchorInfo::VoiceListenButCallBack);
    // Always there; the right is checked at the press, so that a user made privileged meanwhile can use it.
    if (auto* longClick = voiceListenBut.GetComponent<LongClick>()) {
        longClick->OnLongClick.Add(this, &PublicMicAnchorInfo::OnVoiceBtnLongPress);
    }
    uid = member.Uid;
    name = member.NickName;
    _playerNameItem->Init(name);
    headPortrait.SetTexture(AssetPathJoint::LoadHeadPortrait(member.ModelID));
    SetVoiceCloseState(false);
    SetIconShown(voiceOpen, false);
    // Comes after `uid` is set, which `IsOwn` needs to tell the own card from the others.
    InitVoiceState();
}

bool PublicMicAnchorInfo::IsOwn() const {
    return uid == AccountManager::Instance().Uid();
}

// Asks for another anchor's stream to be unmuted, to match the cleared `isForbidAnchor` and the
// hidden muted mark. The own microphone is left as it is.
void PublicMicAnchorInfo::InitVoiceState() const {
    auto* voice = Voice();
    if (!IsOwn() && voice) voice->SetRemoteAudioStreamByUid(VoiceRoomType::PicMic, uid, false);
}

// Leaves the speaking mark alone; that one takes the new flag into account at the next
// `SetVoiceState`.
void PublicMicAnchorInfo::SetVoiceCloseState(bool isShow) {
    SetIconShown(voiceClose, isShow);
    isShowVoiceCloseImage = isShow;
}

void PublicMicAnchorInfo::SetVoiceState(bool isShow) const {
    SetIconShown(voiceOpen, !isShowVoiceCloseImage && isShow);
}

void PublicMicAnchorInfo::VoiceListenButCallBack() {
    auto* voice = Voice();
    if (IsOwn()) {
        if (voice && voice->GetLocalAudioStreamIsPush()) {
            // The mark shows what the microphone does: a refused mute leaves it live and unmarked.
            if (voice->SetLocalAudioStream(VoiceRoomType::PicMic, true)) {
                SetVoiceCloseState(true);
                SetVoiceState(false);
            }
            return;
        }
        // The own microphone is not live here, so the tap tries to open it; true means mute in
        // these stream calls. If there is no voice component or it refuses, the card shows muted.
        if (voice && voice->SetLocalAudioStream(VoiceRoomType::PicMic, false)) {
            SetVoiceCloseState(false);
            SetVoiceState(true);
        } else {
            SetVoiceCloseState(true);
        }
        return;
    }
    // The wanted state is stored only after the call succeeds. A failed mute leaves
    // `isForbidAnchor` false and the marks unchanged, so the next tap asks for the mute again.
    const bool mute = !isForbidAnchor;
    if (!voice || !voice->SetRemoteAudioStreamByUid(VoiceRoomType::PicMic, uid, mute)) {
        return VantoLog::error(MUTE_FAILED_LOG);
    }
    isForbidAnchor = mute;
    SetVoiceCloseState(mute);
    // After an unmute the speaking mark waits for the bar's next update, which knows whether the
    // anchor talks.
    if (mute) SetVoiceState(false);
}

void PublicMicAnchorInfo::OnVoiceBtnLongPress() {
    if (!AccountManager::Instance().IsSuperClient()) return;
    // The action holds its own copy of the uid and is tied to the root, not to the card, since the
    // bar may delete the card while the question is open.
    const std::string target = uid;
    Vantoro::Init().UIToast->ShowConfirmPanel(
        {.title = "将" + name + "下麦？",
         .action = {&Vantoro::Init(), [target] { PlayerRoomController::AskStageFor(target, false); }},
         .isShowCancel = true,
         .isTips = false});
}

}  // namespace vantoro
