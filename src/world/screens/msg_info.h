#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "session/screens/player_name_item.h"

namespace vantoro {

/// One line of the team room's chat bar: the writer's head, name and words in a bubble. The chat overlay makes and
/// destroys it. Main thread.
///
/// Template: "memberProfile", "msgInfoText", the bubble "msgInfoBarRT" and the name "playerName".
class MsgInfo final : public ui::Widget {
public:
    void OnInit();
    void OnOpen() {}
    void OnClose() {}
    void SetMsgInfo(const std::string& msg) { msgInfoText.SetText(msg); }
    /// As tall as the bubble needs, and never below the template's row.
    void SetMsgBarHeight();
    void SetMemberProfile(const TexturePtr& memberSprite) { memberProfile.SetTexture(memberSprite); }
    void SetMemberName(const std::string& memberName);
    void SetParentObject(const ui::Item& parent);
    /// Tall enough for that many lines of text, and never below three; the width stays.
    void SetMsgInfoSize(int lineNumber);

private:
    ui::Image memberProfile;
    ui::Text msgInfoText;
    ui::Item msgInfoBarRT;
    Ref<PlayerNameItem> _playerNameItem;
    float msgInfoDefaultHeight = 0;
};

}  // namespace vantoro
