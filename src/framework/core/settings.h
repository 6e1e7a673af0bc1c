#pragma once

#include <filesystem>
#include <string>

#include "framework/core/singleton.h"

namespace vantoro {

/// Every address, key and token of the outside world; none has a value in the source. They come from one JSON object
/// whose members are these names in snake_case, and stay as they are once the client runs.
struct Settings : Singleton<Settings> {
    /// A member that the file leaves out stays empty. Throws an `AssetError`, which never quotes a value.
    void Load(const std::filesystem::path& file);

    /// The development game server.
    std::string devHost;
    /// The object storage's bucket, without a slash at the end.
    std::string storageUrl;
    /// The account under which logs are put into that bucket.
    std::string storageRegion;
    std::string storageKeyId;
    std::string storageSecretKey;
    /// The team chat's webhooks, and a token for each channel.
    std::string webhookUrl;
    std::string webhookDevToken;
    std::string webhookReportToken;
    std::string webhookFeedbackToken;
    std::string webApiUrl;
    /// A PEM file with certificates to trust besides the system's.
    std::string trustedCertificateFile;
    /// For the file cipher: 16 bytes each, in Base64.
    std::string cipherIv;
    std::string cipherSalt;
    std::string privacyUrl;
    std::string agreementUrl;
    /// The login service, without a slash at the end, and the key with which a code request is signed.
    std::string loginUrl;
    std::string loginSigningKey;
    /// The one account that may sign in with a password: a phone number of 11 digits and its password.
    std::string reviewPhone;
    std::string reviewPassword;
    /// The voice service: the application's id, 32 hexadecimal digits, and its relay's "host:port".
    std::string voiceAppId;
    std::string voiceRelay;
};

}  // namespace vantoro
