#include <csignal>
#include <cstdio>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/io/files.h"
#include "support/folders.h"
#include "support/private_display.h"
#include "support/temp_folder.h"

namespace vantoro {
namespace {

using namespace testing;

/// The real program, in a process of its own.
class ProgramTest : public Test {
protected:
    ProgramTest() { OpenPrivateDisplay(); }

    /// Asks it to end once it has written `lastLine`, and gives its exit status.
    int Run(const std::string& settings, const std::string& lastLine) {
        files::Replace(folder / "settings.json", settings);
        // What the libraries leak is the other tests' business: the program carries no list of it.
        const auto command = fmt::format(
            "echo $$; ASAN_OPTIONS=detect_leaks=0 exec '{0}/bin/vantoro' --settings '{1}/settings.json' --data-dir "
            "'{1}/data' 2>&1",
            BuildFolder().string(), folder.Path().string());
        FILE* process = popen(command.c_str(), "r");
        char line[1024];
        const int pid = std::atoi(std::fgets(line, sizeof line, process));
        while (std::fgets(line, sizeof line, process)) {
            output += line;
            if (output.ends_with(lastLine)) kill(pid, SIGTERM);
        }
        return pclose(process);
    }

    TempFolder folder;
    std::string output;
};

TEST_F(ProgramTest, StartsUpInItsWindowAndEndsInGoodOrderWhenAsked) {
    EXPECT_EQ(Run("{}", "Vantoro 初始化结束\n"), 0) << output;
    EXPECT_THAT(output,
                AllOf(HasSubstr("Vantoro 初始化结束"), Not(HasSubstr("error: ")), Not(HasSubstr("exception: "))));
}

TEST_F(ProgramTest, NamesADamagedSettingsFileAndFails) {
    const int status = Run("{", "Vantoro 初始化结束\n");
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(output, HasSubstr("settings.json: is not a JSON object"));
}

}  // namespace
}  // namespace vantoro
