/*
 * Runs a sandbox until SIGINT or SIGTERM or, given a subcommand, sends that command to the one
 * running on the same state folder. One CLI11 app parses both uses; the commands share one
 * `Arguments`, which `SendCommand` turns into JSON for `Sandbox::Execute`. Exceptions from either
 * use end in `main`, which prints them and returns 1.
 */
#include <csignal>

#include <CLI/CLI.hpp>

#include "sandbox/log.h"
#include "sandbox/sandbox.h"

namespace vantoro::sandbox {
namespace {

/// The arguments of all commands; each uses some.
struct Arguments {
    std::string uid;
    std::string text;
    // Taken from a default `Notice`, so the command line and the class cannot disagree on the
    // defaults.
    Notice::Form form = Notice().form;
    int seconds = Notice().seconds;
    std::string reply;
    int code = 0;
};

void AddCommands(CLI::App& app, Arguments& arguments) {
    using enum Notice::Form;
    const std::map<std::string, Notice::Form> forms{
        {"toast", Toast}, {"long-toast", LongToast}, {"dialog", Dialog}, {"marquee", Marquee}};

    auto* notice = app.add_subcommand("notice", "Show a notice to everyone who is online");
    notice->add_option("text", arguments.text)->required();
    notice->add_option("--form", arguments.form, "How it is shown")->transform(CLI::CheckedTransformer(forms));
    notice->add_option("--seconds", arguments.seconds, "How long a marquee runs")->capture_default_str();
    notice->add_option("--to", arguments.uid, "Only to the user with this uid");

    app.add_subcommand("privilege", "Make a user privileged")->add_option("uid", arguments.uid)->required();

    auto* force = app.add_subcommand("force-status", "Force a status on the next reply of a type");
    force->add_option("reply", arguments.reply, "Such as MsgWantEnterResp or MsgPong")->required();
    force->add_option("code", arguments.code)->required();
    force->add_option("text", arguments.text, "What the client shows");

    // Not required: an empty uid reaches `Sandbox::Drop`, which takes it for all connections.
    app.add_subcommand("drop", "End a user's connection, or all")->add_option("uid", arguments.uid);
}

// Sends every field whatever the command, unused ones at their defaults; `Execute` reads those
// that its command needs.
void SendCommand(const Options& options, const std::string& name, const Arguments& arguments) {
    ControlSocket::Send(options.stateDir, {{"name", name},
                                           {"uid", arguments.uid},
                                           {"text", arguments.text},
                                           {"form", arguments.form},
                                           {"seconds", arguments.seconds},
                                           {"reply", arguments.reply},
                                           {"code", arguments.code}});
}

void ServeUntilSignalled(const Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // whoever reads the log may go away

    const Sandbox sandbox(options);
    Log("game server on {}:{}, web on {}, settings in {}", Sandbox::HOST, sandbox.GamePort(), sandbox.WebUrl(),
        sandbox.SettingsFile().string());
    int received = 0;
    // A signal that came during startup is still pending, as it was blocked, and ends this wait at
    // once. Returning then destroys `sandbox`, which shuts everything down in order.
    sigwait(&stop, &received);
}

int Main(int argc, char** argv) {
    CLI::App app("Stands in for Vantoro's servers on this machine. With a command, controls a running sandbox.");
    Options options;
    // Two levels above the executable: /build/bin/sandbox gives /build/storage. Set before
    // parsing, so that `--storage-dir` replaces it.
    options.storageDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "storage";
    app.add_option("--state-dir", options.stateDir, "The folder for its files")->required();
    app.add_option("--game-port", options.gamePort, "A free one by default")->check(CLI::Range(0, 65535));
    app.add_option("--web-port", options.webPort, "A free one by default")->check(CLI::Range(0, 65535));
    app.add_option("--storage-dir", options.storageDir, "The tree to publish; by default the one of this build");
    app.add_option("--residents", options.residents, "How many simulated users walk the square")
        ->check(CLI::Range(0, 1000))
        ->capture_default_str();
    // Lets `--state-dir` follow the command as well as precede it. Subcommands inherit this when
    // they are created, so it has to come before `AddCommands`.
    app.fallthrough()->require_subcommand(0, 1);
    Arguments arguments;
    AddCommands(app, arguments);
    // The macro returns from `Main` with CLI11's exit code after a parse error or `--help`.
    CLI11_PARSE(app, argc, argv);

    if (app.get_subcommands().empty()) {
        ServeUntilSignalled(options);
    } else {
        SendCommand(options, app.get_subcommands().front()->get_name(), arguments);
    }
    return 0;
}

}  // namespace
}  // namespace vantoro::sandbox

int main(int argc, char** argv) {
    try {
        return vantoro::sandbox::Main(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "vantoro-sandbox: %s\n", failure.what());
        return 1;
    }
}
