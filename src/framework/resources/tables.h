#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "framework/resources/json_record.h"

/// The rows of the configuration tables in content/tables. Every lookup gives the first row that matches, or null.
namespace vantoro::table {

template <class Row, class Key, class Field>
const Row* FirstRow(const std::vector<Row>& rows, const Key& key, Field Row::* field) {
    const auto found = std::ranges::find(rows, key, field);
    return found == rows.end() ? nullptr : &*found;
}

struct EmotionConfig {
    int IntID = 0;
    /// Of the mood's built-in picture.
    std::string path;
};

struct EmotionConfigWare {
    const auto* Get(int id) const { return FirstRow(EmotionConfig, id, &table::EmotionConfig::IntID); }
    std::vector<table::EmotionConfig> EmotionConfig;
};

struct EntityConfig {
    int IntID = 0;
    std::string assetName;
    /// Of the template, in the bundles.
    std::string path;
    /// The names of its component classes.
    std::vector<std::string> protoCom;
};

struct EntityConfigWare {
    const auto* Get(int id) const { return FirstRow(EntityConfig, id, &table::EntityConfig::IntID); }
    std::vector<table::EntityConfig> EntityConfig;
};

/// Shows how each kind of value is written.
struct Example {
    int IntID = 0;
    std::string TestString;
    float TestFloat = 0;
    int TestInt = 0;
    std::vector<float> TestFloatArray;
    std::vector<int> TestIntArray;
    Vec3 TestVector{0};
};

struct ExampleWare {
    const auto* Get(int id) const { return FirstRow(Example, id, &table::Example::IntID); }
    std::vector<table::Example> Example;
};

/// Row 1 is the privacy policy, row 2 the service agreement.
struct TextConfig {
    int IntID = 0;
    std::string title;
    std::string content;
};

struct TextConfigWare {
    const auto* Get(int id) const { return FirstRow(TextConfig, id, &table::TextConfig::IntID); }
    std::vector<table::TextConfig> TextConfig;
};

/// A template to load ahead of its first use.
struct Prestrain {
    int IntID = 0;
    std::string BundlePath;
    int PoolTimer = 5;
};

struct PrestrainConfigWare {
    const auto* Get(int id) const { return FirstRow(PrestrainConfig, id, &Prestrain::IntID); }
    std::vector<Prestrain> PrestrainConfig;
};

struct CharacterModelConfig {
    int IntID = 0;
    /// Names the folder of its pictures.
    std::string assetName;
    /// 0 none, 1 boy, 2 girl.
    int gender = 0;
    std::string precisionHighPath;
    std::string precisionLowPath;
    /// HTML colours.
    std::string themeColor;
    std::string bgColor;
};

struct CharacterModelConfigWare {
    const auto* Get(int id) const { return FirstRow(CharacterModelConfig, id, &table::CharacterModelConfig::IntID); }
    std::vector<table::CharacterModelConfig> CharacterModelConfig;
};

/// One look of a kind of space.
struct SceneStyleInfo {
    std::string StyleID;
    /// The bundle that holds its content, and the content's path.
    std::string ABName;
    std::string ABPath;
    std::string Name;
    std::string Intro;
    std::string Sign;
    std::string StyleColor;
    std::string ScheduleColor;
    std::string ShowTexPath;
};

struct SceneInfo {
    const auto* GetSceneStyleInfoByStyleID(const std::string& id) const {
        return FirstRow(StyleList, id, &SceneStyleInfo::StyleID);
    }
    std::string SceneName;
    std::vector<SceneStyleInfo> StyleList;
};

struct GameSceneInfo {
    const auto* GetSceneInfoBySceneName(const std::string& name) const {
        return FirstRow(SceneInfoList, name, &SceneInfo::SceneName);
    }
    std::vector<SceneInfo> SceneInfoList;
};

/// Which look the spaces with a certain scene code have.
struct ServerSceneInfo {
    std::string SceneCode;
    std::string SceneType;
    std::string SceneStyle;
};

struct ServerSceneInfoForm {
    /// A row matches when its code is anywhere in `sceneCode`.
    const table::ServerSceneInfo* GetServerSceneInfoList(const std::string& sceneCode) const;
    std::optional<std::vector<table::ServerSceneInfo>> ServerSceneInfo;
};

struct PropStyle {
    int StyleID = 0;
    std::string Path;
};

struct Prop {
    std::optional<std::string> GetPropPathByPropList(int styleID) const;
    int PropType = 0;
    std::vector<PropStyle> StyleList;
};

struct PropConfig {
    std::vector<Prop> PropList;
};

struct IVector2 {
    int X = 0;
    int Y = 0;
};

/// Its numbers are stored in thousandths.
struct MapInfo {
    float GetWidthRatio() const { return static_cast<float>(WidthRatio) * 0.001f; }
    float GetHeightRatio() const { return static_cast<float>(HeightRatio) * 0.001f; }
    Vec2 GetMapOrigin() const { return Vec2(MapOrigin.X, MapOrigin.Y) * 0.001f; }
    Vec2 GetCoffeeCountBgPos() const { return Vec2(CoffeeCountBgPos.X, CoffeeCountBgPos.Y) * 0.001f; }

    std::string SquareID;
    std::string MapTexturePath;
    std::string TentTexturePath;
    int WidthRatio = 0;
    int HeightRatio = 0;
    IVector2 MapOrigin;
    IVector2 CoffeeCountBgPos;
};

struct SquareMapInfo {
    const auto* GetMapInfoBySquareID(const std::string& id) const {
        return FirstRow(MapInfoList, id, &MapInfo::SquareID);
    }
    std::vector<MapInfo> MapInfoList;
};

struct ErrorCode {
    int code = 0;
    std::string msg;
};

/// The downloaded texts of the status codes, and which build and version they are for.
struct ErrorCodeWares {
    const auto* Get(int code) const { return FirstRow(ErrorCode, code, &table::ErrorCode::code); }
    std::string VersionName;
    std::string BuildCode;
    std::string Version;
    std::vector<table::ErrorCode> ErrorCode;
};

}  // namespace vantoro::table
