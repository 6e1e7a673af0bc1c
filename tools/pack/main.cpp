#include <iostream>

#include <CLI/CLI.hpp>

#include "pack/packaged_folder.h"

int main(int argc, char** argv) {
    std::filesystem::path content, packaged;
    CLI::App arguments("Packs the content for the client");
    arguments.add_option("content", content, "The folder with bundles.json")->required()->check(CLI::ExistingDirectory);
    arguments.add_option("--packaged", packaged, "Where to write what ships beside the program")->required();
    CLI11_PARSE(arguments, argc, argv);

    try {
        vantoro::pack::WritePackagedFolder(content, packaged);
    } catch (const std::exception& failure) {
        std::cerr << "vantoro-pack: " << failure.what() << '\n';
        return 1;
    }
}
