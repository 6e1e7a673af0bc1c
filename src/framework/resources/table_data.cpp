/*
 * Fills the configuration tables by two routes. LoadJson starts one routine for each packaged
 * table, and its member is replaced whole when the text arrives. The other tables are parsed on
 * request by GetJsonInfoByAB and stay in its pool, so the lookups can return pointers into them. A
 * lookup with two steps gives null or an empty optional when either step finds nothing.
 */
#include "framework/resources/table_data.h"

#include "engine/core/console.h"
#include "engine/io/packaged.h"
#include "framework/core/vantoro.h"
#include "framework/resources/asset_load.h"

namespace vantoro {
namespace {

// Takes its arguments by value: the routine is still suspended in the read after its caller has
// returned, when references could dangle. A failed read is logged and still reaches the callback.
Routine ReadPackagedTable(std::string name, Callback<const std::string&> loadJson) {
    const auto file = co_await packaged::Read("Json/" + name + ".json");
    if (!file.Ok()) console::Error(file.error);
    loadJson(file.bytes);
}

}  // namespace

void TableData::LoadJson() {
    LoadInto(EmotionConfigs, "EmotionConfig");
    LoadInto(EntityConfigs, "EntityConfig");
    LoadInto(Examples, "Example");
    LoadInto(TextConfigs, "TextConfig");
    LoadInto(PrestrainConfigs, "PrestrainConfig");
}

template <class T>
void TableData::LoadInto(T& table, const std::string& name) {
    // The name is copied because the callback runs later; the table can be a reference because it
    // is a member of the object the callback is bound to. Text that cannot be parsed resets the
    // table to its defaults.
    Load(name, {this, [&table, name](const std::string& json) { table = Parse<T>(name, json).value_or(T{}); }});
}

void TableData::Load(const std::string& path, Callback<const std::string&> loadJson) {
    StartRoutine(ReadPackagedTable(path, std::move(loadJson)));
}

void JsonParse::Load(const std::string& path, Callback<const std::string&> loadJson) {
    Vantoro::Init().StartRoutine(ReadPackagedTable(path, std::move(loadJson)));
}

std::optional<std::string> TableData::ReadFromBundles(const std::string& name) {
    const auto asset = AssetLoad::Instance().LoadAsset<TextAsset>("tables/bundled/" + name + ".json");
    return asset ? std::optional(asset->bytes) : std::nullopt;
}

void TableData::ReportDamaged(const std::string& name) {
    console::Error(name + ".json: not a table that can be read");
}

const table::CharacterModelConfigWare& TableData::CharacterModelConfigs() {
    return GetJsonInfoByAB<table::CharacterModelConfigWare>("CharacterModelConfig");
}

const table::SceneStyleInfo* TableData::GetSceneStyleInfoByServerSceneForm(const std::string& sceneCode) {
    const auto* row = GetJsonInfoByAB<table::ServerSceneInfoForm>("ServerSceneInfo").GetServerSceneInfoList(sceneCode);
    return row ? GetSceneStyleInfo(row->SceneType, row->SceneStyle) : nullptr;
}

const table::SceneStyleInfo* TableData::GetSceneStyleInfo(const std::string& sceneName, const std::string& StyleID) {
    const auto* scene = GetJsonInfoByAB<table::GameSceneInfo>("SceneInfo").GetSceneInfoBySceneName(sceneName);
    return scene ? scene->GetSceneStyleInfoByStyleID(StyleID) : nullptr;
}

std::optional<std::string> TableData::ReedPropConfigPath(int propType, int styleID) {
    const auto& props = GetJsonInfoByAB<table::PropConfig>("PropConfig").PropList;
    const auto* prop = table::FirstRow(props, propType, &table::Prop::PropType);
    return prop ? prop->GetPropPathByPropList(styleID) : std::nullopt;
}

}  // namespace vantoro
