/*
 * Wires four buttons: two open the legal documents through the root object and leave the panel up,
 * the other two hide it and then either run the opener's action or quit. The handlers are tied to
 * `_eventGroup`.
 */
#include "session/screens/privacy_panel.h"

#include "engine/core/engine.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"

namespace vantoro {

void PrivacyPanel::OnInit() {
    _panel = Bind("panel");
    yesBtn = Bind<ui::Button>("yesBtn");
    noBtn = Bind<ui::Button>("noBtn");
    privacyBtn = Bind<ui::Button>("privacyBtn");
    agreementBtn = Bind<ui::Button>("agreementBtn");
    auto& root = Vantoro::Init();
    AutoClear(privacyBtn.Clicked(), _eventGroup).Add(&root, &Vantoro::OpenPrivacy);
    AutoClear(agreementBtn.Clicked(), _eventGroup).Add(&root, &Vantoro::OpenAgreement);
    AutoClear(yesBtn.Clicked(), _eventGroup).Add(this, &PrivacyPanel::Agree);
    AutoClear(noBtn.Clicked(), _eventGroup).Add(this, &PrivacyPanel::Decline);
}

void PrivacyPanel::Agree() {
    // Taken first: hiding ends this panel and its data.
    const auto onYes = TryData<Action>("OnYesAction");
    Vantoro::Init().UIRoot->Hide<PrivacyPanel>();
    // An opener that passed no action gets a panel that just closes.
    if (onYes) (*onYes)();
}

void PrivacyPanel::Decline() {
    Vantoro::Init().UIRoot->Hide<PrivacyPanel>();
    Engine::Current().Quit();
}

}  // namespace vantoro
