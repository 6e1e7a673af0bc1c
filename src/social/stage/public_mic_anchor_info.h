#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "world/components/player_room_com.h"

namespace vantoro {

class PlayerNameItem;

/// One anchor's card on the stage bar: the portrait and name, a speaking mark and a muted mark. A tap mutes the
/// user's own microphone on the own card, and another anchor for this client alone on theirs; a privileged user's
/// long press asks to take that anchor off the stage. The bar makes and destroys it. Main thread.
///
/// Template: "voiceListenBut" with its `LongClick`, "headPortrait", "voiceOpen", "voiceClose" and "playerName".
class PublicMicAnchorInfo final : public ui::Widget {
public:
    static constexpr char MUTE_FAILED_LOG[] = "禁麦失败";

    void OnInit(const PlayerRoomCom::NationalRoomMember& member);
    void SetVoiceCloseState(bool isShow);
    void SetVoiceState(bool isShow) const;
    const std::string& Uid() const { return uid; }

private:
    void Awake() override;
    void OnDestroy() override;
    bool IsOwn() const;
    void InitVoiceState() const;
    void VoiceListenButCallBack();
    void OnVoiceBtnLongPress();

    std::string uid;
    ui::Button voiceListenBut;
    ui::Image headPortrait;
    ui::Item voiceOpen;
    ui::Item voiceClose;
    Ref<PlayerNameItem> _playerNameItem;
    std::string name;
    bool isForbidAnchor = false;
    bool isShowVoiceCloseImage = false;
};

}  // namespace vantoro
