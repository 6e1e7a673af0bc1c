/*
 * Fills one chat row and sets its height, either from the measured bubble or from a number of
 * lines. OnInit has to come first: it binds the controls and records the height that
 * SetMsgBarHeight uses as its floor.
 */
#include "world/screens/msg_info.h"

#include <algorithm>

#include "framework/core/log/vanto_log.h"

namespace vantoro {
namespace {

/// Room for the name above the bubble and the margins below it, in design units.
constexpr float BUBBLE_TO_ROW_HEIGHT = 94;

}  // namespace

void MsgInfo::OnInit() {
    memberProfile = Bind<ui::Image>("memberProfile");
    msgInfoText = Bind<ui::Text>("msgInfoText");
    msgInfoBarRT = Bind("msgInfoBarRT");
    _playerNameItem = BindWidget<PlayerNameItem>("playerName");
    msgInfoDefaultHeight = Root().SizeDelta().y;
}

void MsgInfo::SetMsgBarHeight() {
    const float bubble = msgInfoBarRT.Size().y;
    // A bubble of 120 asks for 214; a taller default height wins.
    Root().SetHeight(std::max(msgInfoDefaultHeight, bubble + BUBBLE_TO_ROW_HEIGHT));
}

void MsgInfo::SetMsgInfoSize(int lineNumber) {
    constexpr float LINE_HEIGHT = 60, MARGINS = 108, LOWEST = 180;
    const float height = LINE_HEIGHT * static_cast<float>(lineNumber) + MARGINS;
    // One line gives 168 and is raised to 180, while two give 228.
    Root().SetHeight(height < LOWEST + 1 ? LOWEST : height);
}

void MsgInfo::SetMemberName(const std::string& memberName) {
    // An empty name is only logged, and the name shown before stays.
    if (memberName.empty()) return VantoLog::error("Get Member Name Is Null!");
    _playerNameItem->Init(memberName);
}

void MsgInfo::SetParentObject(const ui::Item& parent) {
    Root().SetParent(parent);
    Root().SetScale(1);
}

}  // namespace vantoro
