#pragma once

#include "engine/ui/item.h"

// What the two sign-in pages share: a sign-in button that fades while the form is incomplete, and a consent line that
// shakes when the user signs in without consent.
namespace vantoro::sign_in_form {

/// Phone numbers and passwords count 11 digits.
inline constexpr int PHONE_LIMIT = 11;
/// A mainland mobile number, the whole input.
inline constexpr char PHONE_PATTERN[] = R"(^1[3456789]\d{9}$)";
inline constexpr char MAINLAND_PREFIX[] = "+86";

bool IsPhoneNumber(const std::string& text);
/// Its tween, which the next fade of the same image should end.
Tween FadeLoginImage(const ui::Item& image, bool isComplete);
void ShakeConsent(const ui::Item& line);

}  // namespace vantoro::sign_in_form
