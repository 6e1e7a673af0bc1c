#include "framework/core/settings.h"

#include <nlohmann/json.hpp>

#include "engine/io/files.h"

namespace vantoro {
namespace {

constexpr std::pair<const char*, std::string Settings::*> MEMBERS[] = {
    {"dev_host", &Settings::devHost},
    {"storage_url", &Settings::storageUrl},
    {"storage_region", &Settings::storageRegion},
    {"storage_key_id", &Settings::storageKeyId},
    {"storage_secret_key", &Settings::storageSecretKey},
    {"webhook_url", &Settings::webhookUrl},
    {"webhook_dev_token", &Settings::webhookDevToken},
    {"webhook_report_token", &Settings::webhookReportToken},
    {"webhook_feedback_token", &Settings::webhookFeedbackToken},
    {"web_api_url", &Settings::webApiUrl},
    {"trusted_certificate_file", &Settings::trustedCertificateFile},
    {"cipher_iv", &Settings::cipherIv},
    {"cipher_salt", &Settings::cipherSalt},
    {"privacy_url", &Settings::privacyUrl},
    {"agreement_url", &Settings::agreementUrl},
    {"login_url", &Settings::loginUrl},
    {"login_signing_key", &Settings::loginSigningKey},
    {"review_phone", &Settings::reviewPhone},
    {"review_password", &Settings::reviewPassword},
    {"voice_app_id", &Settings::voiceAppId},
    {"voice_relay", &Settings::voiceRelay},
};

}  // namespace

void Settings::Load(const std::filesystem::path& file) {
    const auto bytes = files::Read(file);
    if (!bytes) throw AssetError(file, "cannot be read");
    const auto values = nlohmann::json::parse(*bytes, nullptr, false);
    if (!values.is_object()) throw AssetError(file, "is not a JSON object");
    for (const auto& [name, member] : MEMBERS) {
        if (values.contains(name) && !values[name].is_string())
            throw AssetError(file, std::string(name) + " is not a text");
        this->*member = values.value(name, "");
    }
}

}  // namespace vantoro
