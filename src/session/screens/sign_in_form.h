#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/input_field.h"

namespace vantoro {

/// What the two sign-in pages share, bound by name from a page: the phone number with its clear button, the sign-in
/// button, which fades while the form is incomplete, the consent tick that a tap on the consent line flips, the two
/// documents and the way back. Main thread.
class SignInForm {
public:
    static constexpr int PHONE_LIMIT = 11;
    /// A mainland mobile number, the whole input.
    static constexpr char PHONE_PATTERN[] = R"(^1[3456789]\d{9}$)";
    static constexpr char MAINLAND_PREFIX[] = "+86";

    SignInForm() = default;
    explicit SignInForm(const ui::Item& page);

    static bool IsPhoneNumber(const std::string& text);
    /// Consent is on, the phone number has 11 characters and `second` exactly `length`, white space included.
    bool IsComplete(const ui::InputField& second, int length) const;
    void FadeLoginImage(bool isComplete);
    /// Flips the tick without its change notice.
    void FlipConsent() const;
    /// When the user signs in without consent.
    void ShakeConsent() const;

    ui::InputField _phoneNumberInput;
    ui::Button _loginBtn;
    ui::Item _loginImg;
    ui::Button _clearTextBtn;
    ui::Toggle _agreementToggle;
    ui::Button _fakeAgreeBtn;
    ui::Item _agreementText;
    ui::Button _serviceBtn, _privacyBtn, _returnBtn;

private:
    Tween _loginFade;
};

}  // namespace vantoro
