/*
 * Command-line entry of the packer. It packs the content once and writes the same bundles to the
 * packaged folder and, if asked, to the storage folder, so both carry the same set number. Any
 * failure ends in one message on the error stream and exit code 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "pack/packaged_folder.h"
#include "pack/storage_tree.h"

int main(int argc, char** argv) {
    using namespace vantoro::pack;

    std::filesystem::path content, packaged, storage;
    std::string storageUrl = URL_PLACEHOLDER;
    CLI::App arguments("Packs the content for the client");
    arguments.add_option("content", content, "The folder with bundles.json")->required()->check(CLI::ExistingDirectory);
    arguments.add_option("--packaged", packaged, "Where to write what ships beside the program")->required();
    arguments.add_option("--storage", storage, "Where to write what is published on the object storage");
    arguments.add_option("--storage-url", storageUrl, "The address it will have there; by default the sandbox's");
    // This macro returns from main by itself when the arguments are wrong or help is asked for.
    CLI11_PARSE(arguments, argc, argv);

    try {
        const auto bundles = PackBundles(content);
        WritePackagedFolder(content, bundles, packaged);
        if (!storage.empty()) WriteStorageTree(content, bundles, storage, storageUrl);
    } catch (const std::exception& failure) {
        std::cerr << "vantoro-pack: " << failure.what() << '\n';
        return 1;
    }
}
