#include "framework/resources/json_record.h"

#include <nlohmann/json.hpp>

#include "framework/resources/config_records.h"
#include "framework/resources/tables.h"
#include "framework/ui/ui_data.h"

using nlohmann::json;

namespace {

template <class T>
void ReadMember(const json& object, const char* name, T& field) {
    if (const auto member = object.find(name); member != object.end() && !member->is_null()) member->get_to(field);
}

template <class T>
void ReadMember(const json& object, const char* name, std::optional<T>& field) {
    if (object.contains(name) && !object[name].is_null()) object[name].get_to(field.emplace());
}

void RequireObject(const json& value) {
    if (!value.is_object()) throw std::invalid_argument("a record is not an object");
}

}  // namespace

// Macros, because only they can turn a field into its name.
#define READ_FIELD(field) ReadMember(object, #field, record.field);
#define RECORD(Type, ...)                                                  \
    void from_json(const json& object, Type& record) {                     \
        RequireObject(object);                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_FIELD, __VA_ARGS__)) \
    }

namespace glm {
RECORD(vec3, x, y, z)
}

namespace vantoro::table {
RECORD(EmotionConfig, IntID, path)
RECORD(EmotionConfigWare, EmotionConfig)
RECORD(EntityConfig, IntID, assetName, path, protoCom)
RECORD(EntityConfigWare, EntityConfig)
RECORD(Example, IntID, TestString, TestFloat, TestInt, TestFloatArray, TestIntArray, TestVector)
RECORD(ExampleWare, Example)
RECORD(TextConfig, IntID, title, content)
RECORD(TextConfigWare, TextConfig)
RECORD(Prestrain, IntID, BundlePath, PoolTimer)
RECORD(PrestrainConfigWare, PrestrainConfig)
RECORD(CharacterModelConfig, IntID, assetName, gender, precisionHighPath, precisionLowPath, themeColor, bgColor)
RECORD(CharacterModelConfigWare, CharacterModelConfig)
RECORD(SceneStyleInfo, StyleID, ABName, Name, Intro, Sign, ABPath, StyleColor, ScheduleColor, ShowTexPath)
RECORD(SceneInfo, SceneName, StyleList)
RECORD(GameSceneInfo, SceneInfoList)
RECORD(ServerSceneInfo, SceneCode, SceneType, SceneStyle)
RECORD(ServerSceneInfoForm, ServerSceneInfo)
RECORD(PropStyle, StyleID, Path)
RECORD(Prop, PropType, StyleList)
RECORD(PropConfig, PropList)
RECORD(IVector2, X, Y)
RECORD(MapInfo, SquareID, MapTexturePath, TentTexturePath, WidthRatio, HeightRatio, MapOrigin, CoffeeCountBgPos)
RECORD(SquareMapInfo, MapInfoList)
RECORD(ErrorCode, code, msg)
RECORD(ErrorCodeWares, VersionName, BuildCode, Version, ErrorCode)
}  // namespace vantoro::table

namespace vantoro {

void from_json(const json& name, UITypes& layer) {
    layer = ParseUITypes(name.get<std::string>());
}

RECORD(UIData, TemplatesDescribe, TemplatesName, TemplatesPath, TypeName, UITypes)
RECORD(UIDataList, UIList)
RECORD(LaunchConfig::VersionLaunchConfig, targetBuildCode, addr, port)
RECORD(LaunchConfig, forceUpdateBuildCode, downloadURL, downloadMsg, host)
RECORD(ReviewConfig::Reviewing, versionCode, channel)
RECORD(ReviewConfig, reviewings)

#undef RECORD
#undef READ_FIELD

template <class Record>
std::optional<Record> ParseRecord(std::string_view text, std::string* failure) {
    try {
        return json::parse(text).get<Record>();
    } catch (const std::exception& error) {
        if (failure) *failure = error.what();
        return std::nullopt;
    }
}

template std::optional<LaunchConfig> ParseRecord(std::string_view, std::string*);
template std::optional<ReviewConfig> ParseRecord(std::string_view, std::string*);
template std::optional<UIDataList> ParseRecord(std::string_view, std::string*);
template std::optional<table::CharacterModelConfigWare> ParseRecord(std::string_view, std::string*);
template std::optional<table::EmotionConfigWare> ParseRecord(std::string_view, std::string*);
template std::optional<table::EntityConfigWare> ParseRecord(std::string_view, std::string*);
template std::optional<table::ErrorCodeWares> ParseRecord(std::string_view, std::string*);
template std::optional<table::ExampleWare> ParseRecord(std::string_view, std::string*);
template std::optional<table::GameSceneInfo> ParseRecord(std::string_view, std::string*);
template std::optional<table::PrestrainConfigWare> ParseRecord(std::string_view, std::string*);
template std::optional<table::PropConfig> ParseRecord(std::string_view, std::string*);
template std::optional<table::ServerSceneInfoForm> ParseRecord(std::string_view, std::string*);
template std::optional<table::SquareMapInfo> ParseRecord(std::string_view, std::string*);
template std::optional<table::TextConfigWare> ParseRecord(std::string_view, std::string*);

}  // namespace vantoro
