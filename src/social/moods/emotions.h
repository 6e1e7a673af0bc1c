#pragma once

#include <string>

namespace vantoro {

/// The emotions of moods, by their ids in the emotion table.
struct Emotions {
    /// What a mood without an emoji, or with one the table lacks, shows.
    static constexpr int DEFAULT = 1;
    static constexpr char DEFAULT_ID[] = "1";

    /// The id as a mood's emoji text gives it; `DEFAULT` for any text that names no row.
    static int IdOf(const std::string& emoji);
    /// The built-in picture of the emotion, or of `DEFAULT`; empty when the table has neither.
    static std::string PictureOf(const std::string& emoji);
};

}  // namespace vantoro
