#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/files.h"

namespace vantoro {

/// Small values that last across launches, in one JSON file that each change replaces atomically. A damaged file is
/// logged and counts as empty; a failed write is logged, and the value still holds for this run. Main thread.
///
///     if (Preferences::Shared().GetInt("IsGuide", 0) == 0) ShowGuide();
class Preferences {
public:
    /// The user's preferences, in the data folder. They belong to the engine.
    static Preferences& Shared();
    /// For secrets: a file of its own in the data folder, which only the user can read.
    static Preferences& Private();

    explicit Preferences(std::filesystem::path file, files::Access access = files::Access::Usual);
    Preferences(const Preferences&) = delete;

    /// The default when the key holds nothing, or a value of another type.
    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    /// Bytes that are not UTF-8 are stored as replacement characters.
    void SetString(const std::string& key, const std::string& value);

private:
    const nlohmann::json& Find(const std::string& key) const;
    void Set(const std::string& key, nlohmann::json value);

    std::filesystem::path _file;
    files::Access _access;
    nlohmann::json _values = nlohmann::json::object();
};

}  // namespace vantoro
