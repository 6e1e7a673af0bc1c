#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "sandbox/state_folder.h"

namespace vantoro::sandbox {

/// Gathers what a client must know of each party while the sandbox is being set up.
class ClientSettings {
public:
    static constexpr char FILE_NAME[] = "settings.json";

    explicit ClientSettings(const StateFolder& folder);

    void Set(const std::string& name, const std::string& value) { _values[name] = value; }
    /// Sets a secret and returns it. The first run makes it up, with a random hexadecimal digit for each "x" of the
    /// pattern and a random decimal one for each "#", and it is kept for later ones.
    std::string SetSecret(const std::string& name, std::string pattern);

    void Write() const;

private:
    const StateFolder& _folder;
    nlohmann::ordered_json _values;
    nlohmann::json _secrets;
};

}  // namespace vantoro::sandbox
