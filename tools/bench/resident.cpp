/*
 * Measures a probe by running this program again as a child and reading the figure from its
 * output. Probe objects register themselves by name; Measure, in the parent, puts a name and a
 * count on the command line, and RunIfAsked, in the child, finds that probe, runs it and prints
 * the line that Measure looks for.
 */
#include "bench/resident.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/console.h"

extern char** environ;

namespace vantoro::bench {
namespace {

constexpr std::string_view ASK = "--probe=";
constexpr std::string_view ANSWER = "resident bytes: ";

// A static inside a function, because probes in other files register during static initialisation,
// whose order between files is not fixed.
std::map<std::string, std::size_t (*)(int), std::less<>>& Probes() {
    static std::map<std::string, std::size_t (*)(int), std::less<>> probes;
    return probes;
}

/// The probe's lines on its standard output, all of them.
std::string RunChild(const std::string& name, int count) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::string program = "/proc/self/exe", ask = std::string(ASK) + name, counted = std::to_string(count);
    // For "square" and 500 the child sees `--probe=square` and `500`, the three arguments that
    // RunIfAsked expects.
    char* arguments[] = {program.data(), ask.data(), counted.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string output;
    if (!failed) {
        char buffer[4096];
        // Ends when the child's side closes, which needs the parent's own write end closed first.
        // Reading comes before waiting, since a child that filled the pipe would never exit.
        for (ssize_t read; (read = ::read(pipe[0], buffer, sizeof buffer)) > 0;) output.append(buffer, read);
    }
    ::close(pipe[0]);
    int status = 0;
    // `failed` is tested first: without a child, `child` is still 0, and waitpid would take that
    // for the whole process group.
    if (failed || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("the probe {} {} failed", name, count));
    }
    return output;
}

}  // namespace

// The first two numbers in statm count pages, so 50000 resident pages of 4096 bytes give
// 204'800'000.
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) throw std::runtime_error("cannot read the resident memory");
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The first probe of a name stays; emplace ignores a later one.
Probe::Probe(std::string name, std::size_t (*run)(int count)) : _name(std::move(name)), _run(run) {
    Probes().emplace(_name, _run);
}

std::size_t Probe::Measure(const std::string& name, int count) {
    const std::string output = RunChild(name, count);
    // The last match counts, as the work may print lines of its own before the answer.
    const auto at = output.rfind(ANSWER);
    if (at == std::string::npos) throw std::runtime_error(fmt::format("the probe {} {} said nothing", name, count));
    return std::stoull(output.substr(at + ANSWER.size()));
}

std::optional<int> Probe::RunIfAsked(int argc, char** argv) {
    // An empty result tells main to go on as usual; a number is the exit status, and anything but
    // 0 makes RunChild throw.
    if (argc != 3 || !std::string_view(argv[1]).starts_with(ASK)) return std::nullopt;
    const auto found = Probes().find(std::string_view(argv[1]).substr(ASK.size()));
    if (found == Probes().end()) {
        console::Error(fmt::format("no probe {}", argv[1]));
        return 1;
    }
    try {
        const std::size_t bytes = found->second(std::stoi(argv[2]));
        fmt::print("{}{}\n", ANSWER, bytes);
        std::fflush(stdout);
        return 0;
    } catch (const std::exception& failure) {
        console::Error(failure.what());
        return 1;
    }
}

}  // namespace vantoro::bench
