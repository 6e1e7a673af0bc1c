/*
 * Collects a name and a card number, enables the button once both hold text, and sends them with
 * the account's token to the login service. The reply either shows a toast and leaves the form
 * open for another try, or closes the panels and runs the action taken from the panel data in
 * `OnInit`.
 */
#include "session/screens/real_name_panel.h"

#include "engine/core/text.h"
#include "engine/ui/input_field.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "framework/ui/ui_tools.h"
#include "session/account/account_manager.h"
#include "session/account/login_https.h"
#include "session/screens/real_name_confirm_panel.h"

namespace vantoro {
namespace {

/// Shown to the user; the field takes a few characters more.
constexpr int CHARACTER_LIMIT = 500;
constexpr float DISABLED_ALPHA = 0.65f;

// The completeness test and the request both read the fields through here, so a field of nothing
// but spaces counts as empty and is sent without its outer spaces.
std::string TrimmedText(const SuperInputField& field) {
    return text::Trim(field.Root().As<ui::InputField>().GetText());
}

}  // namespace

void RealNamePanel::OnInit() {
    _realNameSuccessAct = TryData<Action>("RealNameSuc").value_or(Action{});
    _nameInput = BindWidget<SuperInputField>("nameInput");
    _idNumberInput = BindWidget<SuperInputField>("idNumberInput");
    _authenticationBtn = Bind<ui::Button>("authenticationBtn");
    _btnBgImg = Bind("authenticationBtn/face");
    _closeBtn = Bind<ui::Button>("closeBtn");

    AutoClear(_authenticationBtn.Clicked(), _eventGroup).Add(this, &RealNamePanel::Send);
    AutoClear(_closeBtn.Clicked(), _eventGroup).Add(this, [] { Vantoro::Init().UIRoot->Hide<RealNamePanel>(); });
    for (const auto& field : {_nameInput, _idNumberInput}) {
        // The changed text is ignored because the result depends on both fields, which
        // `OnInputValue` reads again.
        AutoClear(field->Root().As<ui::InputField>().Changed(), _eventGroup).Add(this, [this](const std::string&) {
            OnInputValue();
        });
    }
    // The limits are set from a routine because they have to wait for the end of the frame;
    // `OnInit` itself does not wait.
    StartRoutine(SetInputFieldDefaultInfo());
}

void RealNamePanel::OnShow() {
    const auto sheet = Bind("sheet");
    // Starts the sheet one full height below its resting place, so a sheet 600 high begins at y =
    // -600 before the popup brings it to 0.
    sheet.SetAnchoredPosition({0, -sheet.Size().y});
    TweenHelper::BottomPopup(sheet, 0, false);
}

Routine RealNamePanel::SetInputFieldDefaultInfo() {
    co_await EndOfFrame();
    _nameInput->ForEndOfFrameCharacterLimit(CHARACTER_LIMIT);
    _idNumberInput->ForEndOfFrameCharacterLimit(CHARACTER_LIMIT);
}

void RealNamePanel::OnInputValue() {
    const bool complete = !TrimmedText(*_nameInput).empty() && !TrimmedText(*_idNumberInput).empty();
    _authenticationBtn.SetInteractable(complete);
    // The face is a separate item from the button, so its alpha is set along with the interactable
    // state to keep the two in step.
    _btnBgImg.SetAlpha(complete ? 1 : DISABLED_ALPHA);
}

void RealNamePanel::Send() {
    const VerifyIDRequest request{.token = Vantoro::Init().Account->GetToken(),
                                  .realName = TrimmedText(*_nameInput),
                                  .cardno = TrimmedText(*_idNumberInput)};
    LoginHttps::VerifyIDCard(request, {this, &RealNamePanel::VerifyIdcardResp});
}

void RealNamePanel::VerifyIdcardResp(const HttpLoginResp& resp) {
    auto& root = Vantoro::Init();
    // Any other code leaves both panels and the typed text alone, so the user can correct the
    // input and send again.
    if (resp.code != 200) return root.UIToast->Toast(resp.message);
    // Taken first: hiding ends this panel.
    const auto goOn = _realNameSuccessAct;
    // The prompt lies beneath the form when it opened it; the test covers a form that is shown
    // without it.
    if (root.UIRoot->GetTargetPanelIsOpen<RealNameConfirmPanel>()) root.UIRoot->Hide<RealNameConfirmPanel>();
    root.UIRoot->Hide<RealNamePanel>();
    goOn();
}

}  // namespace vantoro
