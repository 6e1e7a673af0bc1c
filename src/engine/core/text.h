#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// Text is UTF-8 everywhere; invalid bytes count as one replacement character each. Any thread.
///
///     text::Length("a😀") == 3;  text::Cut("a😀", 2) == "a";  text::ToNumber<int>(" 12") == 12;
namespace vantoro::text {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// In UTF-16 units, which is how every limit on a user's text is counted.
int Length(std::string_view text);
/// The first `units` UTF-16 units, less one if the cut would fall inside a pair.
std::string Cut(std::string_view text, int units);
/// Without Unicode white space (the ideographic space too) at either end.
std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// The pieces between the separators, empty ones included: "a--b" gives "a", "", "b".
std::vector<std::string> Split(std::string_view text, char separator);

/// The whole text, white space aside, as a decimal number, whatever the locale.
template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    const std::string digits = Trim(text);
    const char* end = digits.data() + digits.size();
    const bool plus = digits.starts_with('+') && !digits.starts_with("+-");
    Number number{};
    const auto [stop, error] = std::from_chars(digits.data() + plus, end, number);
    // Only a finite number differs from itself by nothing: "nan" and "inf" are no decimal numbers.
    if (error != std::errc{} || stop != end || number - number != 0) return std::nullopt;
    return number;
}

/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ToColor(std::string_view html);

}  // namespace vantoro::text
