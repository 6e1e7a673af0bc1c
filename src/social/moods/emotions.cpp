/*
 * Resolves a mood's emoji text in two steps: it must parse as a number, and that number must have
 * a row, so "abc" gives 1. `PictureOf` still checks the row it gets, since `DEFAULT` may have
 * none.
 */
#include "social/moods/emotions.h"

#include "engine/core/text.h"
#include "framework/core/vantoro.h"
#include "framework/resources/table_data.h"

namespace vantoro {

int Emotions::IdOf(const std::string& emoji) {
    const auto id = text::ToNumber<int>(emoji);
    const auto& table = Vantoro::Init().TableData->EmotionConfigs;
    return id && table.Get(*id) ? *id : DEFAULT;
}

std::string Emotions::PictureOf(const std::string& emoji) {
    const auto* row = Vantoro::Init().TableData->EmotionConfigs.Get(IdOf(emoji));
    return row ? row->path : "";
}

}  // namespace vantoro
