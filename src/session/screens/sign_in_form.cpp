/*
 * Looks up the controls of a sign-in page by name and gives its panel shared checks and effects.
 * It adds no handlers: the owning panel listens to the controls, asks `IsComplete` and passes the
 * answer to `FadeLoginImage`.
 */
#include "session/screens/sign_in_form.h"

#include <regex>

#include "engine/core/text.h"

namespace vantoro {
namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float INCOMPLETE_ALPHA = 0.5f;
const Vec2 SHAKE_STRENGTH{20, 0};
constexpr float SHAKE_SECONDS = 0.2f;
/// There and mirrored back.
constexpr int SHAKE_PASSES = 2;

}  // namespace

SignInForm::SignInForm(const ui::Item& page)
    : _phoneNumberInput(page.Find<ui::InputField>("phoneNumberInput")),
      _loginBtn(page.Find<ui::Button>("loginBtn")),
      _loginImg(page.Find("loginBtn/face")),
      _clearTextBtn(page.Find<ui::Button>("clearTextBtn")),
      _agreementToggle(page.Find<ui::Toggle>("agreementToggle")),
      _fakeAgreeBtn(page.Find<ui::Button>("fakeAgreeBtn")),
      _agreementText(page.Find("agreementText")),
      _serviceBtn(page.Find<ui::Button>("serviceBtn")),
      _privacyBtn(page.Find<ui::Button>("privacyBtn")),
      _returnBtn(page.Find<ui::Button>("returnBtn")) {}

bool SignInForm::IsPhoneNumber(const std::string& text) {
    // Static, so the pattern is compiled on the first call and reused afterwards.
    static const std::regex pattern(PHONE_PATTERN);
    return std::regex_match(text, pattern);
}

// A cheap length test for use while typing, not a check of the number: eleven letters pass here
// and fail in `IsPhoneNumber`, as do eleven digits that start with 12.
bool SignInForm::IsComplete(const ui::InputField& second, int length) const {
    return _agreementToggle.IsOn() && text::Length(_phoneNumberInput.GetText()) == PHONE_LIMIT &&
           text::Length(second.GetText()) == length;
}

void SignInForm::FadeLoginImage(bool isComplete) {
    // Typing can ask for a new fade before the last one ends; stopping the old one keeps two
    // tweens from driving the same alpha.
    _loginFade.Kill();
    _loginFade = _loginImg.FadeTo(isComplete ? 1 : INCOMPLETE_ALPHA, FADE_SECONDS);
}

void SignInForm::FlipConsent() const {
    // The toggle's change handlers do not run, so the caller has to refresh whatever depends on
    // consent.
    _agreementToggle.SetOnWithoutNotice(!_agreementToggle.IsOn());
}

void SignInForm::ShakeConsent() const {
    _agreementText.Shake(SHAKE_STRENGTH, SHAKE_SECONDS).SetLoops(SHAKE_PASSES, Loop::Yoyo);
}

}  // namespace vantoro
