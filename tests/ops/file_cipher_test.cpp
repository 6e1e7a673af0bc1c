/*
 * Checks the AES file cipher, the CRC-32 and the MD5 helper against known values, and the cipher
 * on bad input too. The cipher depends on a salt and an initialisation vector in the shared
 * settings, which the fixture sets for each test. Tests that need a file use one in a temporary
 * folder, and failed file operations are read from the log.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "framework/core/settings.h"
#include "ops/hotupdate/aes.h"
#include "ops/hotupdate/crc32.h"
#include "ops/hotupdate/md5_tool.h"
#include "support/log_recorder.h"
#include "support/temp_folder.h"

namespace vantoro {
namespace {

using namespace testing;

constexpr char PASSWORD[] = "口令 secret";

class FileCipherTest : public Test {
protected:
    FileCipherTest() {
        // Settings outlive a test and one below clears the vector, so both values are set anew
        // each time.
        Settings::Instance().cipherSalt = "AAECAwQFBgcICQoLDA0ODw==";
        Settings::Instance().cipherIv = "8ODQwLCgkIBwYFBAMCAQAA==";
    }

    LogRecorder log;
    TempFolder folder;
    const std::filesystem::path file = folder / "file";
    const AES& aes = AES::Instance();
};

// The key comes from rounds of `openssl dgst -sha1`, the ciphertexts from
//     openssl enc -aes-256-cbc -iv f0e0d0c0b0a090807060504030201000
//         -K 09d44558a373f1253ce9927e550816b436dcdd317d488ba8777c85973fff5caf
TEST_F(FileCipherTest, MatchesTheVectors) {
    // Padding is always added: 2 bytes fill one block, 16 bytes take a second block, and the 24
    // bytes of the Chinese text fill up to 32.
    const std::pair<const char*, const char*> vectors[] = {
        {"hi", "ac0681c1b35beafdb5d8c85eada9cfe2"},
        {"exactly 16 bytes", "dcbbb42b8a3c41d33d5bcbf0762d8889c65b674a1753f9efa4a3ffa0e64210ed"},
        {"你好，小小的星球", "38ed3ffdb8d7bb6efc2a8938c56c56e7cb91d43ea9bd95d0dacd4eabbde1c7b8"},
    };
    for (const auto& [plain, hex] : vectors) {
        const auto cipher = aes.AESEncrypt(plain, PASSWORD);
        // As plain char, bytes above 7f could be negative and would print with a sign.
        EXPECT_EQ(fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(cipher.begin(), cipher.end()), "")), hex);
        EXPECT_EQ(aes.AESDecrypt(cipher, PASSWORD), plain);
    }
}

TEST_F(FileCipherTest, AFileIsEncipheredOnceAndDecipheredOnce) {
    files::Replace(file, "hi");
    EXPECT_EQ(aes.AESFileByteDecrypt(file, PASSWORD), std::nullopt);
    // The second round finds the mark at the front and leaves the file alone. Deciphering below
    // likewise skips a file without the mark.
    for (int i = 0; i < 2; ++i) aes.AESFileEncrypt(file, PASSWORD);
    EXPECT_EQ(aes.AESFileByteDecrypt(file, PASSWORD), "hi");
    EXPECT_EQ(files::Read(file), "Vantoro" + aes.AESEncrypt("hi", PASSWORD));
    for (int i = 0; i < 2; ++i) aes.AESFileDecrypt(file, PASSWORD);
    EXPECT_EQ(files::Read(file), "hi");
}

TEST_F(FileCipherTest, AFailureLeavesTheFileAsItWas) {
    const auto enciphered = "Vantoro" + aes.AESEncrypt("hi", PASSWORD);
    // A lone mark means an empty ciphertext, and the added x makes 17 bytes, which is no multiple
    // of the block size.
    const struct {
        void (AES::*operation)(const std::filesystem::path&, std::string_view) const;
        std::string content, password, error;
    } failures[] = {
        {&AES::AESFileEncrypt, "", PASSWORD, "明文不可为空"},
        {&AES::AESFileEncrypt, "hi", "", "密钥不可为空"},
        {&AES::AESFileDecrypt, "Vantoro", PASSWORD, "解密失败：密文不得为空"},
        {&AES::AESFileDecrypt, enciphered, "", "解密失败：密钥不得为空"},
        {&AES::AESFileDecrypt, enciphered, "wrong", "解密失败："},
        {&AES::AESFileDecrypt, enciphered + "x", PASSWORD, "解密失败："},
    };
    for (const auto& [operation, content, password, error] : failures) {
        files::Replace(file, content);
        (aes.*operation)(file, password);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith(error)));
        EXPECT_EQ(files::Read(file), content);
    }
    // Outside the file operations a failure is thrown to the caller.
    Settings::Instance().cipherIv.clear();
    EXPECT_ANY_THROW(aes.AESEncrypt("hi", PASSWORD));
}

TEST_F(FileCipherTest, ChecksumsAreTheStandardOnes) {
    // This is the well-known check value of CRC-32.
    EXPECT_EQ(Crc32::GetCrc32("123456789"), 0xCBF43926);
    EXPECT_EQ(Crc32::GetCrc32(""), 0u);

    const auto& md5 = MD5Tool::Instance();
    // The file does not exist yet, and that gives an empty string.
    EXPECT_EQ(md5.GetMd5(file), "");
    files::Replace(file, "abc");
    md5.SaveMd5(file);
    // The saved digest follows a byte order mark, which must not show up in what GetMd5 returns.
    EXPECT_EQ(files::Read(folder / "file_md5.dat"), "\uFEFF900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5.GetMd5(file), md5.BuildFileMd5(file));
}

}  // namespace
}  // namespace vantoro
