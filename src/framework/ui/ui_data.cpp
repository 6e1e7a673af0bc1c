/*
 * Turns layer names into `UITypes` and loads the panel list into a static shared by its readers.
 */
#include "framework/ui/ui_data.h"

#include "framework/resources/asset_load.h"
#include "framework/resources/json_record.h"

namespace vantoro {

UITypes ParseUITypes(std::string_view name) {
    for (const auto& [type, typeName] : UI_TYPE_NAMES) {
        if (typeName == name) return type;
    }
    throw std::invalid_argument("no such UI layer: " + std::string(name));
}

void DataAssetLoader::Init() {
    const auto list = AssetLoad::Instance().Load<TextAsset>("ui/panels.json");
    // A missing file leaves `nullopt`, which `UIRoot::GetUIData` logs on each lookup.
    UIDataListSetting = list ? ParseRecord<UIDataList>(list->bytes) : std::nullopt;
}

}  // namespace vantoro
