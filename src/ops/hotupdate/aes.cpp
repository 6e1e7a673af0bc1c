#include "ops/hotupdate/aes.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "engine/core/console.h"
#include "engine/io/files.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/settings.h"

namespace vantoro {
namespace {

constexpr int BLOCK_BYTES = 16;
constexpr int KEY_BYTES = 32;
constexpr int KEY_ROUNDS = 100;

enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(Bytes& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

Bytes BlockFromBase64(const std::string& setting) {
    constexpr int CHARACTERS = 24;
    Bytes block(CHARACTERS, 0);
    if (setting.size() != CHARACTERS || EVP_DecodeBlock(Out(block), In(setting), CHARACTERS) < 0) {
        throw std::runtime_error("the cipher's salt and initialisation vector must each be 16 bytes in Base64");
    }
    return block.substr(0, BLOCK_BYTES);
}

Bytes Sha1(std::string_view bytes) {
    Bytes digest(SHA_DIGEST_LENGTH, 0);
    SHA1(In(bytes), bytes.size(), Out(digest));
    return digest;
}

/// PBKDF1 gives 20 bytes; the rest comes from repeating its last round with a "1" in front.
Bytes DeriveKey(std::string_view password) {
    auto beforeLast = Bytes(password) + BlockFromBase64(Settings::Instance().cipherSalt);
    for (int round = 1; round < KEY_ROUNDS; ++round) beforeLast = Sha1(beforeLast);
    return (Sha1(beforeLast) + Sha1("1" + beforeLast)).substr(0, KEY_BYTES);
}

Bytes Cipher(Direction direction, std::string_view data, std::string_view password) {
    const auto key = DeriveKey(password), iv = BlockFromBase64(Settings::Instance().cipherIv);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Bytes result(data.size() + BLOCK_BYTES, 0);
    int body = 0, tail = 0;
    if (!EVP_CipherInit(context.get(), EVP_aes_256_cbc(), In(key), In(iv), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), Out(result), &body, In(data), static_cast<int>(data.size())) ||
        !EVP_CipherFinal(context.get(), Out(result) + body, &tail)) {
        throw std::runtime_error("the password is wrong or the data is damaged");
    }
    result.resize(body + tail);
    return result;
}

template <class F>
void Attempt(const std::string& complaint, F work) {
    try {
        work();
    } catch (const std::exception& failure) {
        console::Error(complaint + failure.what());
    }
}

}  // namespace

void AES::AESFileEncrypt(const std::filesystem::path& path, std::string_view password) const {
    const auto content = files::Read(path);
    if (!content) return;
    if (content->starts_with(AESHead)) return VantoLog::Debug(path.string() + "已为加密文件!");
    Attempt("", [&] { files::Replace(path, Bytes(AESHead) + AESEncrypt(*content, password)); });
}

void AES::AESFileDecrypt(const std::filesystem::path& path, std::string_view password) const {
    Attempt("解密失败：", [&] {
        if (const auto plain = ReadPlain(path, password)) files::Replace(path, *plain);
    });
}

std::optional<Bytes> AES::AESFileByteDecrypt(const std::filesystem::path& path, std::string_view password) const {
    std::optional<Bytes> plain;
    Attempt("", [&] { plain = ReadPlain(path, password); });
    return plain;
}

std::optional<Bytes> AES::ReadPlain(const std::filesystem::path& path, std::string_view password) const {
    const auto content = files::Read(path);
    if (!content || !content->starts_with(AESHead)) return std::nullopt;
    return AESDecrypt(content->substr(AESHead.size()), password);
}

Bytes AES::AESEncrypt(std::string_view data, std::string_view password) const {
    if (data.empty()) throw std::invalid_argument("明文不可为空");
    if (password.empty()) throw std::invalid_argument("密钥不可为空");
    return Cipher(Direction::Encipher, data, password);
}

Bytes AES::AESDecrypt(std::string_view data, std::string_view password) const {
    if (data.empty()) throw std::invalid_argument("密文不得为空");
    if (password.empty()) throw std::invalid_argument("密钥不得为空");
    return Cipher(Direction::Decipher, data, password);
}

}  // namespace vantoro
