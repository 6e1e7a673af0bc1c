/*
 * Turns the command line into settings and engine options, then runs the client until its screen
 * closes. The settings are loaded and the folders fixed before the engine is built, since the
 * engine takes its options then and `StartClient` reads the settings.
 */
#include <CLI/CLI.hpp>

#include "app/client.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/ui/screen.h"
#include "framework/core/settings.h"
#include "ops/devtools/dev_tools.h"

int main(int argc, char** argv) {
    using namespace vantoro;
    namespace fs = std::filesystem;

    fs::path settingsFile;
    EngineOptions options;
    CLI::App arguments("Vantoro, a small planet to meet on");
    arguments.add_option("--settings", settingsFile, "The JSON file with the servers' addresses and keys");
    arguments
        .add_option("--data-dir", options.dataFolder, "The folder for this user's preferences, downloads and logs")
        ->required();
    bool developer = false;
    arguments.add_flag("--dev", developer, "Show the developers' console, with the way to their panel");
    // The macro returns from `main` itself on a bad argument or `--help`, so nothing below runs
    // then.
    CLI11_PARSE(arguments, argc, argv);
    devtools::Enable(developer);

    try {
        if (!settingsFile.empty()) Settings::Instance().Load(settingsFile);
        options.dataFolder = fs::absolute(options.dataFolder);
        // Found from the program file and not the working folder: `/opt/app/bin/client` gives
        // `/opt/app/packaged`.
        options.packagedFolder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "packaged";
        const Engine engine(options);
        StartClient();
        screen::RunUntilClosed();
    } catch (const std::exception& failure) {
        console::Error(failure.what());
        return 1;
    }
}
