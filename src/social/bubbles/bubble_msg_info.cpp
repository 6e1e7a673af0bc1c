/*
 * Shows a chat line and unloads its own object when the countdown started with the text runs out.
 */
#include "social/bubbles/bubble_msg_info.h"

#include "engine/scene/fields.h"
#include "framework/resources/template_load.h"

namespace vantoro {

void BubbleMsgInfo::Configure(const Fields& fields) {
    // Without this field in the template, the default of 3 seconds stays.
    destroyTimer = fields["destroyTimer"].Or(destroyTimer);
}

void BubbleMsgInfo::SetBubbleInfo(const std::string& info) {
    infoText.SetText(info);
    StartRoutine(DestroyLater());
}

Routine BubbleMsgInfo::DestroyLater() {
    co_await Seconds(destroyTimer);
    TemplateLoad::Instance().UnLoad(&Object());
}

}  // namespace vantoro
