#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget.h"

namespace vantoro {

/// One member's portrait in the team room's member bar: the head, the speaking ring and the name. The chat overlay
/// makes and destroys it. Main thread.
///
/// Template: "profile", "voiceOpenBg", "memberName" and the tap area "profileBut".
class MemberPortraitInfo final : public ui::Widget {
public:
    static constexpr float scaleFactor = 0.7826f;
    static constexpr float scaleFactorMemberNameHeight = -26;

    void OnInit();
    /// The speaking ring is hidden.
    void OnOpen() { SetMemberVoiceBgState(false); }
    void OnClose() {}
    void SetMemberVoiceBgState(bool isOpen);
    void SetMemberInfo(const std::string& uid, const TexturePtr& memberSprite, const std::string& memberName);
    /// Into the member bar's row: first, unless it is the user's own, which always stays last.
    void SetParentObject(const ui::Item& parent);
    void UpdatePortraitSize(bool isShrink);
    const std::string& Uid() const { return UID; }

    /// The member's uid.
    Signal<const std::string&> memberProfileButOnClickEvent;

private:
    void OnDestroy() override;
    void ProfileButOnClickCallBack();

    ui::Image profile;
    ui::Item voiceOpenBg;
    ui::Text memberName;
    ui::Button profileBut;
    Vec2 defaultSizeDelta{0};
    std::string UID;
};

}  // namespace vantoro
