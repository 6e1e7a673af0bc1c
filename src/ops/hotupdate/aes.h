#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/io/asset.h"
#include "framework/core/singleton.h"

namespace vantoro {

/// Enciphers whole files under a password: AES-256 in CBC mode, with the settings' salt and initialisation vector. It
/// is a file format; nothing in it detects tampering. Any thread.
class AES : public Singleton<AES> {
public:
    /// What an enciphered file begins with.
    static constexpr std::string_view AESHead = "Vantoro";

    /// In place. A file that is missing, or in the wanted form already, is passed over; after a failure, which is
    /// logged, it is as it was.
    void AESFileEncrypt(const std::filesystem::path& path, std::string_view password) const;
    void AESFileDecrypt(const std::filesystem::path& path, std::string_view password) const;
    /// The plain content of an enciphered file, which stays as it is.
    std::optional<Bytes> AESFileByteDecrypt(const std::filesystem::path& path, std::string_view password) const;

    /// Without the header. Both throw.
    Bytes AESEncrypt(std::string_view data, std::string_view password) const;
    Bytes AESDecrypt(std::string_view data, std::string_view password) const;

private:
    std::optional<Bytes> ReadPlain(const std::filesystem::path& path, std::string_view password) const;
};

}  // namespace vantoro
