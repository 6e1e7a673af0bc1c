/*
 * Collects named settings and keeps generated secrets across runs. Secrets are loaded on
 * construction, made or reused by SetSecret, and reach the disk only when Write is called.
 */
#include "sandbox/client_settings.h"

#include <fstream>
#include <random>

namespace vantoro::sandbox {
namespace {

constexpr char SECRETS_FILE[] = "secrets.json";

}  // namespace

ClientSettings::ClientSettings(const StateFolder& folder)
    : _folder(folder), _secrets(nlohmann::json::parse(std::ifstream(folder / SECRETS_FILE), nullptr, false)) {
    // A missing or broken file parses to a discarded value rather than an exception, and the
    // secrets then start out empty.
    if (!_secrets.is_object()) _secrets = nlohmann::json::object();
}

std::string ClientSettings::SetSecret(const std::string& name, std::string pattern) {
    // A kept secret wins, even if the pattern has changed since.
    if (!_secrets[name].is_string()) {
        std::random_device random;
        for (char& place : pattern) {
            if (place == 'x') place = "0123456789abcdef"[random() % 16];
            if (place == '#') place = "0123456789"[random() % 10];
        }
        _secrets[name] = pattern;
    }
    Set(name, _secrets[name]);
    return _secrets[name];
}

void ClientSettings::Write() const {
    _folder.Write(SECRETS_FILE, _secrets.dump(2) + "\n");
    _folder.Write(FILE_NAME, _values.dump(2) + "\n");
}

}  // namespace vantoro::sandbox
