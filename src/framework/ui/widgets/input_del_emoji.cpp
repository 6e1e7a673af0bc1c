/*
 * Checks each character typed into a field against a list of regular expressions and drops those
 * that match. Awake fills the list with two patterns and hooks up the check, which reads the list
 * anew each time, so later changes to it count from the next character on.
 */
#include "framework/ui/widgets/input_del_emoji.h"

#include "engine/core/text.h"
#include "engine/scene/fields.h"

namespace vantoro {

void InputDelEmoji::Configure(const Fields& fields) {
    tex = ui::Item(fields["tex"].Object()).As<ui::Text>();
    tex1 = ui::Item(fields["tex1"].Object()).As<ui::Text>();
}

void InputDelEmoji::Awake() {
    AddPatterns(R"(\p{Cs})");
    AddPatterns(R"([\u2702-\u27B0])");
    const auto field = Field();
    field.SetValidator(this, std::bind_front(&InputDelEmoji::MyOnValidateInput, this));
    if (tex) field.EndedEdit().Add(tex, [label = tex](const std::string& text) { label.SetText(text); });
    if (tex1) field.Changed().Add(tex1, [label = tex1](const std::string& text) { label.SetText(text); });
}

void InputDelEmoji::AddPatterns(const std::string& pattern) {
    // The grammar of std::wregex has no Unicode property classes, so the surrogates are spelled
    // out as a range.
    const auto characters = text::Decode(text::Replace(pattern, R"(\p{Cs})", R"([\uD800-\uDFFF])"));
    patterns.emplace_back(std::wstring(characters.begin(), characters.end()));
}

bool InputDelEmoji::BEmoji(std::u16string_view s) const {
    const std::wstring units(s.begin(), s.end());
    return std::ranges::any_of(patterns, [&](const std::wregex& pattern) { return std::regex_search(units, pattern); });
}

char16_t InputDelEmoji::MyOnValidateInput(const std::string&, int, char16_t addedChar) const {
    return BEmoji({&addedChar, 1}) ? u'\0' : addedChar;
}

}  // namespace vantoro
