#pragma once

#include <any>
#include <map>

#include "framework/core/singleton.h"
#include "framework/resources/tables.h"

namespace vantoro {

/// Every configuration table, on the root object. The packaged ones are empty for the first few frames; those in the
/// bundles are read on first use and kept, so pointers to their rows stay good. Main thread.
class TableData final : public Behaviour {
public:
    /// Starts reading the packaged tables.
    void LoadJson();
    /// Hands the text of a packaged table to `loadJson` on a later frame: an empty one when it cannot be read.
    void Load(const std::string& path, Callback<const std::string&> loadJson);

    /// A table that cannot be loaded is logged, reads as empty, and is tried again the next time.
    template <class T>
    const T& GetJsonInfoByAB(const std::string& ABName) {
        if (!abJsonInfoPool.contains(ABName)) {
            const auto json = ReadFromBundles(ABName);
            auto record = json ? Parse<T>(ABName, *json) : std::nullopt;
            static const T EMPTY;
            if (!record) return EMPTY;
            abJsonInfoPool[ABName] = std::move(*record);
        }
        return std::any_cast<const T&>(abJsonInfoPool[ABName]);
    }

    const table::CharacterModelConfigWare& CharacterModelConfigs();
    const table::SceneStyleInfo* GetSceneStyleInfoByServerSceneForm(const std::string& sceneCode);
    const table::SceneStyleInfo* GetSceneStyleInfo(const std::string& sceneName, const std::string& StyleID);
    std::optional<std::string> ReedPropConfigPath(int propType, int styleID);

    table::EmotionConfigWare EmotionConfigs;
    table::EntityConfigWare EntityConfigs;
    table::ExampleWare Examples;
    table::TextConfigWare TextConfigs;
    table::PrestrainConfigWare PrestrainConfigs;

private:
    template <class T>
    static std::optional<T> Parse(const std::string& name, const std::string& json) {
        auto record = ParseRecord<T>(json);
        if (!record) ReportDamaged(name);
        return record;
    }
    template <class T>
    void LoadInto(T& table, const std::string& name);
    static std::optional<std::string> ReadFromBundles(const std::string& name);
    static void ReportDamaged(const std::string& name);

    std::map<std::string, std::any> abJsonInfoPool;
};

/// Reads a packaged table as `TableData::Load` does, on the root object.
class JsonParse : public Singleton<JsonParse> {
public:
    void Load(const std::string& path, Callback<const std::string&> loadJson);
};

}  // namespace vantoro
