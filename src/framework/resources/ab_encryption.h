#pragma once

#include <filesystem>
#include <optional>

#include "engine/io/files.h"
#include "framework/core/singleton.h"

namespace vantoro {

/// Bundles are stored and published with a fixed offset added to every byte. It is a file format, not a protection.
class ABEncryption : public Singleton<ABEncryption> {
public:
    static Bytes Scramble(Bytes bytes) { return Shift(std::move(bytes), OFFSET); }

    /// Both pass over a file that does not exist.
    void EncryptFile(const std::filesystem::path& path) const {
        if (auto bytes = files::Read(path)) files::Replace(path, Scramble(std::move(*bytes)));
    }

    std::optional<Bytes> DecryptionFile(const std::filesystem::path& path) const {
        auto bytes = files::Read(path);
        return bytes ? Shift(std::move(*bytes), -OFFSET) : bytes;
    }

private:
    static constexpr int OFFSET = 0x5B;

    static Bytes Shift(Bytes bytes, int offset) {
        for (char& byte : bytes) byte = static_cast<char>(byte + offset);
        return bytes;
    }
};

}  // namespace vantoro
