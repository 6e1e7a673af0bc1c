#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/asset.h"

namespace vantoro {

/// A short sound, held whole in memory.
///
///     PlaySound(builtin::Load<Sound>("sounds/mask_open.wav"));
class Sound final : public Asset {
public:
    /// From a WAV file of 16-bit PCM, mono or stereo. Throws an `AssetError`.
    Sound(std::string path, std::string_view wav);

    float Seconds() const;

    std::string name;
    int channels = 0;
    int framesPerSecond = 0;
    /// Signed 16-bit, little-endian, the channels interleaved.
    Bytes samples;

private:
    void ReadFormat(std::string_view chunk);
};

/// Plays it once, over whatever is playing. Silent for a null sound, without a display, or without an audio device.
/// Main thread.
void PlaySound(std::shared_ptr<const Sound> sound);

/// For tests: the names of the sounds asked for, heard or not. Kept only without a display.
const std::vector<std::string>& PlayedSounds();

}  // namespace vantoro
