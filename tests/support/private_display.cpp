#include "support/private_display.h"

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantoro {
namespace {

/// Room for the tallest first window with its frame; as deep as the screenshots.
constexpr char SCREEN[] = "1280x1280x24";

pid_t server = 0;

void StopServer() {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

/// Looked up before the fork: the child may only exec.
std::string FindOnPath(const std::string& name) {
    std::istringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string path = folder + "/" + name;
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    throw std::runtime_error(name + " is not installed: the tests that open windows need it");
}

}  // namespace

void OpenPrivateDisplay() {
    if (server > 0) return;
    const std::string program = FindOnPath("Xvfb");
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    const std::string written = std::to_string(channel[1]);
    const pid_t child = fork();
    if (child == 0) {
        // The display goes with the test, also when the test crashes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(channel[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // Xvfb picks a free display itself and writes its number once it takes clients.
        execl(program.c_str(), "Xvfb", "-displayfd", written.c_str(), "-screen", "0", SCREEN, "-nolisten", "tcp",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(channel[1]);
    std::string number;
    for (char c = 0; read(channel[0], &c, 1) == 1 && c != '\n';) number += c;
    close(channel[0]);
    if (child < 0 || number.empty()) {
        if (child > 0) waitpid(child, nullptr, 0);
        throw std::runtime_error("Xvfb did not start for the test's windows");
    }
    server = child;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    // The software renderer starts a drawing thread for each core, in each window. With ctest's many tests side by
    // side, those threads cost more of the machine than they save; two apiece are enough for a test's small window.
    setenv("LP_NUM_THREADS", "2", 0);
    std::atexit(StopServer);
}

}  // namespace vantoro
