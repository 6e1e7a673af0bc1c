#include "engine/core/text.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

namespace vantoro::text {
namespace {

int Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

bool IsSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x2000 && c <= 0x200A) ||
           std::u32string_view(U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000").find(c) !=
               std::u32string_view::npos;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (auto at = text.begin(); at != text.end();) {
        const auto invalid = utf8::find_invalid(at, text.end());
        utf8::unchecked::utf8to32(at, invalid, std::back_inserter(characters));
        if (invalid == text.end()) break;
        characters += U'\uFFFD';
        at = invalid + 1;
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

int Length(std::string_view text) {
    int units = 0;
    for (const char32_t character : Decode(text)) units += Units(character);
    return units;
}

std::string Cut(std::string_view text, int units) {
    auto characters = Decode(text);
    const auto beyond = std::ranges::find_if(characters, [&](char32_t c) { return (units -= Units(c)) < 0; });
    characters.erase(beyond, characters.end());
    return Encode(characters);
}

std::string Trim(std::string_view text) {
    const auto characters = Decode(text);
    std::u32string_view rest = characters;
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsSpace(rest.back())) rest.remove_suffix(1);
    return Encode(rest);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        parts.emplace_back(text.substr(0, end));
    }
    parts.emplace_back(text);
    return parts;
}

std::optional<Color> ToColor(std::string_view html) {
    if (!html.starts_with('#')) return std::nullopt;
    html.remove_prefix(1);
    const std::size_t width = html.size() <= 4 ? 1 : 2;
    if (html.size() != 3 * width && html.size() != 4 * width) return std::nullopt;
    float channels[] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * width < html.size(); ++i) {
        const char* digits = html.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) return std::nullopt;
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace vantoro::text
