#pragma once

#include <regex>

#include "framework/ui/widgets/text_fields.h"

namespace vantoro {

/// Keeps emoji out of the field it sits on. Fields, both optional: the labels `tex` and `tex1`, which mirror the text
/// at the end of an edit and at each change.
class InputDelEmoji final : public FieldWidget {
public:
    /// A regular expression that is tried on each UTF-16 unit. "\p{Cs}" stands for a surrogate.
    void AddPatterns(const std::string& pattern);
    void ClearPatterns() { patterns.clear(); }
    bool BEmoji(std::u16string_view s) const;
    char16_t MyOnValidateInput(const std::string& text, int charIndex, char16_t addedChar) const;

private:
    void Configure(const Fields& fields) override;
    void Awake() override;

    std::vector<std::wregex> patterns;
    ui::Text tex, tex1;
};

}  // namespace vantoro
