#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vantoro {

/// A picture with straight alpha, row by row from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Draws a `*.portrait.json` source: a model, posed as one of its clips shows it at some moment, seen by a camera
/// and lit as the game lights it. The same pixels on every run. Throws as `BuildModel` does.
///
///     {"model": "../../world/avatars/tao.model.json", "size": [256, 256], "clip": "Idle", "time": 0,
///      "from": [0, 1.5, 3], "lookAt": [0, 1.4, 0], "fieldOfView": 24, "background": "#FFE3EC"}
Picture DrawPortrait(const std::filesystem::path& source);
/// The picture as a PNG file: eight bits a channel, with alpha.
std::string EncodePng(const Picture& picture);

}  // namespace vantoro
