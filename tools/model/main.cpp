/*
 * Makes one output file from one source: a name ending in ".portrait.json" is drawn and packed as
 * PNG, and other names are built as a model.
 */
#include <fstream>
#include <iostream>

#include "model/build_model.h"
#include "model/portrait.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vantoro-model SOURCE.model.json OUT.glb\n"
                     "       vantoro-model SOURCE.portrait.json OUT.png\n";
        return 2;
    }
    try {
        const std::string source = argv[1];
        const std::string bytes = source.ends_with(".portrait.json") ? vantoro::EncodePng(vantoro::DrawPortrait(source))
                                                                     : vantoro::BuildModel(source);
        // Opened only once the bytes exist, so a mistake in the source leaves an earlier output as
        // it was.
        std::ofstream out(argv[2], std::ios::binary);
        // Without flush() a failed write could go unnoticed until the stream closes, after the
        // check.
        if (!(out << bytes).flush()) throw std::runtime_error(std::string(argv[2]) + ": cannot be written");
    } catch (const std::exception& failure) {
        std::cerr << "vantoro-model: " << failure.what() << '\n';
        return 1;
    }
}
