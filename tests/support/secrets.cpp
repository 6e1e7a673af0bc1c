/*
 * Gathers the files a run has written and searches texts for values that must not appear in them.
 * Long secrets are looked for as plain substrings, short ones and the SMS code as separate words.
 * The account and settings are read at the time of the call, so the user must still be signed in
 * for the token and passport to count.
 */
#include "support/secrets.h"

#include <fstream>
#include <iterator>
#include <regex>

#include <gmock/gmock.h>

#include "framework/core/settings.h"
#include "session/account/account_manager.h"

namespace vantoro {

std::vector<Written> WrittenFiles(const std::filesystem::path& folder, const std::filesystem::path& except) {
    std::vector<Written> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Paths are compared as spelled, not by the file they lead to, so `except` must begin just
        // as `folder` does.
        if (!entry.is_regular_file() || entry.path() == except) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files.emplace_back(entry.path().string(), std::string(std::istreambuf_iterator<char>(file), {}));
    }
    return files;
}

void ExpectNoSecretIn(const std::vector<Written>& written, const std::string& identity, const std::string& smsCode) {
    using testing::HasSubstr;
    using testing::Not;
    auto& account = AccountManager::Instance();
    const auto& settings = Settings::Instance();
    const std::vector<std::pair<std::string, std::string>> secrets = {
        {"the token", account.GetToken()},
        {"the passport", account.Sign()},
        {"the identity number", identity},
        {"the signing key", settings.loginSigningKey},
        {"the review password", settings.reviewPassword},
        {"the storage key", settings.storageSecretKey},
        {"a webhook token", settings.webhookDevToken},
        {"a webhook token", settings.webhookReportToken},
        {"a webhook token", settings.webhookFeedbackToken},
    };
    // Leaves this function alone; the calling test runs on, marked as failed.
    ASSERT_FALSE(smsCode.empty()) << "no SMS code to look for";
    // A short secret, such as a code of a few digits, is looked for as a word of its own: as part of a checksum or a
    // size it is chance, not a leak.
    const auto asAWord = [](const std::string& secret) {
        // Escapes what a regex would read as an operator, so that "a.b" is not found in "axb".
        const auto literal = std::regex_replace(secret, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
        // The code 1234 is found in "code=1234;" but not in "51234" or "1234a". The ends of the
        // text count as borders too.
        return std::regex("(^|[^0-9A-Za-z])" + literal + "([^0-9A-Za-z]|$)");
    };
    constexpr std::size_t SHORT = 8;
    for (const auto& [where, text] : written) {
        for (const auto& [what, secret] : secrets) {
            // An unset secret is skipped, since an empty string is part of any text.
            if (secret.empty()) continue;
            if (secret.size() < SHORT) {
                EXPECT_FALSE(std::regex_search(text, asAWord(secret))) << what << " in " << where;
            } else {
                EXPECT_THAT(text, Not(HasSubstr(secret))) << what << " in " << where;
            }
        }
        EXPECT_FALSE(std::regex_search(text, asAWord(smsCode))) << "the SMS code in " << where;
    }
}

}  // namespace vantoro
