#include "session/screens/sign_in_form.h"

#include <regex>

namespace vantoro::sign_in_form {
namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float INCOMPLETE_ALPHA = 0.5f;
const Vec2 SHAKE_STRENGTH{20, 0};
constexpr float SHAKE_SECONDS = 0.2f;
/// There and mirrored back.
constexpr int SHAKE_PASSES = 2;

}  // namespace

bool IsPhoneNumber(const std::string& text) {
    static const std::regex pattern(PHONE_PATTERN);
    return std::regex_match(text, pattern);
}

Tween FadeLoginImage(const ui::Item& image, bool isComplete) {
    return image.FadeTo(isComplete ? 1 : INCOMPLETE_ALPHA, FADE_SECONDS);
}

void ShakeConsent(const ui::Item& line) {
    line.Shake(SHAKE_STRENGTH, SHAKE_SECONDS).SetLoops(SHAKE_PASSES, Loop::Yoyo);
}

}  // namespace vantoro::sign_in_form
