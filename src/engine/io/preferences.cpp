/*
 * Keeps a flat JSON object in memory and mirrors it to a file. The constructor loads the file
 * once; getters then read memory alone, and each setter changes memory first and rewrites the
 * whole file. The user's two stores live in one engine service, made on first use.
 */
#include "engine/io/preferences.h"

#include <algorithm>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/engine.h"

namespace vantoro {
namespace {

using nlohmann::json;

struct UserPreferences final : Service {
    Preferences shared{Engine::Options().dataFolder / "preferences.json"};
    Preferences secrets{Engine::Options().dataFolder / "private.json", files::Access::OwnerOnly};
};

}  // namespace

Preferences& Preferences::Shared() {
    return Engine::Use<UserPreferences>().shared;
}

Preferences& Preferences::Private() {
    return Engine::Use<UserPreferences>().secrets;
}

Preferences::Preferences(std::filesystem::path file, files::Access access) : _file(std::move(file)), _access(access) {
    if (std::error_code ignored; !std::filesystem::exists(_file, ignored)) return;
    // Without the parser's own message, which would quote the file and so perhaps a secret.
    auto stored = json::parse(files::Read(_file).value_or(""), nullptr, false);
    // One nested value rejects the whole file: {"a": 1, "b": [2]} loses "a" as well. The values
    // then stay an empty object, and the next change overwrites the damaged file.
    if (stored.is_object() && std::ranges::all_of(stored, &json::is_primitive)) {
        _values = std::move(stored);
    } else {
        console::Error(_file.string() + ": damaged or unreadable preferences, starting with none");
    }
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const auto& value = Find(key);
    // The comparison catches numbers beyond int: 3000000000 wraps to -1294967296, which differs
    // from the double, so the default is returned.
    return value.is_number_integer() && value.get<int>() == value.get<double>() ? value.get<int>() : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    const auto& value = Find(key);
    // A stored integer does not count. SetFloat(key, 2) still reads back after a relaunch, because
    // the library writes it as 2.0.
    return value.is_number_float() ? value.get<float>() : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto& value = Find(key);
    return value.is_string() ? value.get<std::string>() : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

const json& Preferences::Find(const std::string& key) const {
    // Static, so that the returned reference outlives the call. Its null type fails every getter's
    // test, which leads to the default.
    static const json NOTHING;
    const auto found = _values.find(key);
    return found == _values.end() ? NOTHING : *found;
}

void Preferences::Set(const std::string& key, json value) {
    _values[key] = std::move(value);
    try {
        // Replacing bad UTF-8 matters here: by default dump would throw a type error, which the
        // catch below does not handle. Each call flushes to disk, so setting values every frame
        // would be slow.
        files::Replace(_file, _values.dump(2, ' ', false, json::error_handler_t::replace) + '\n', _access);
    } catch (const std::system_error& failure) {
        console::Error(failure.what());
    }
}

}  // namespace vantoro
