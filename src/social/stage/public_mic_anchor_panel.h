#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/controls.h"
#include "framework/core/ecs/system.h"
#include "framework/ui/ui_base.h"
#include "world/components/player_room_com.h"

namespace vantoro {

class PublicMicAnchorInfo;

/// The stage bar: a card for each anchor on the stage, with who speaks and who is muted, and for privileged users a
/// lock of the stage's microphone and a reset of the stage. It reads the own avatar's stage state every frame through
/// a bridge system and listens to nothing. The coffee shop and the tents open it with their space. Main thread.
///
/// Template: "anchorBar" with "anchorListRoot", "LockBtn" (its icon "LockImage") and "ResetBtn"; `property Component
/// anchorInfo`, one card.
class PublicMicAnchorPanel final : public UIBase {
public:
    static constexpr char LOCKED_TOAST[] = "锁定麦克风成功";
    static constexpr char UNLOCKED_TOAST[] = "解锁麦克风成功";
    static constexpr char RESET_QUESTION[] = "是否重置咖啡馆?";
    static constexpr char RESET_TOAST[] = "重置咖啡馆成功!";
    /// Of the lock's icon while the microphone is open.
    static constexpr float UNLOCKED_OPACITY = 0.2f;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    static bool IsCareEntity(const IEntity& entity);
    void UpdateCareEntity(const EntitySet& entities);
    void RefreshSuperClient(const PlayerRoomCom& playerRoomCom);
    void SetAnchorBarShowState(bool isShow) const;
    void VerifyAnchorList(const PlayerRoomCom& playerRoomCom);
    bool DetectionAnchorInfoIsInPool(const std::string& uid) const;
    static bool DetectionAnchorInfoIsInCom(const std::string& uid, const PlayerRoomCom& playerRoomCom);
    void AddAnchorInfoInPool(const PlayerRoomCom::NationalRoomMember& nationalRoomMember);
    void DeleteInfoInPool(std::size_t index);
    void SetAnchorVoiceState(const std::string& uid, bool isTalking) const;
    Routine SetAnchorBarBg();

    void LockBtnOnClick() const;
    static void ResetBtnOnClick();

    ui::Item anchorBar;
    ui::Item anchorListRoot;
    TemplatePtr anchorInfo;
    Ref<IBridgeSystem> MicAnchorUISysteam;
    std::vector<Ref<PublicMicAnchorInfo>> anchorInfoPool;
    ui::Button LockBtn;
    ui::Button ResetBtn;
    ui::Image LockImage;
    bool IsMicBlock = false;
};

}  // namespace vantoro
