/*
 * Holds the table lookups that need more than one FirstRow call.
 */
#include "framework/resources/tables.h"

#include "engine/core/console.h"

namespace vantoro::table {

const ServerSceneInfo* ServerSceneInfoForm::GetServerSceneInfoList(const std::string& sceneCode) const {
    // A missing list is logged, while an empty one quietly finds nothing.
    if (!ServerSceneInfo) {
        console::Error("解析失败！");
        return nullptr;
    }
    for (const auto& row : *ServerSceneInfo) {
        // Row order decides between overlapping codes: for "xab1", rows "ab" and "ab1" both match,
        // and the earlier wins.
        if (sceneCode.find(row.SceneCode) != std::string::npos) return &row;
    }
    return nullptr;
}

std::optional<std::string> Prop::GetPropPathByPropList(int styleID) const {
    const auto* style = FirstRow(StyleList, styleID, &PropStyle::StyleID);
    return style ? std::optional(style->Path) : std::nullopt;
}

}  // namespace vantoro::table
