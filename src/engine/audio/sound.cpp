/*
 * Checks a WAV file held in memory and takes the channel count, the rate and the samples from it.
 * The format must be read before the samples are checked, since the test for whole frames divides
 * by `channels`, which is 0 until `ReadFormat` has accepted 1 or 2. Whatever does not fit throws,
 * so a newly made sound has at least one whole frame and `Seconds` has no zero to divide by.
 */
#include "engine/audio/sound.h"

#include <cstdint>

namespace vantoro {
namespace {

constexpr std::size_t FILE_HEADER_BYTES = 12;
constexpr std::size_t CHUNK_HEADER_BYTES = 8;
constexpr std::size_t FORMAT_BYTES = 16;
constexpr int SAMPLE_BYTES = 2;
constexpr std::uint32_t PCM = 1;

std::uint32_t LittleEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // From the last byte to the first, so that the first ends up lowest: 0x44 0xAC gives 0xAC44,
    // which is 44100.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) number = number << 8 | std::uint8_t(*byte);
    return number;
}

/// The body of the first chunk with that id; empty when there is none, or it is cut short.
std::string_view FindChunk(std::string_view wav, std::string_view id) {
    for (std::size_t at = FILE_HEADER_BYTES; at + CHUNK_HEADER_BYTES <= wav.size();) {
        const std::size_t size = LittleEndian(wav.substr(at + 4, 4));
        const auto body = wav.substr(at + CHUNK_HEADER_BYTES, size);
        // `substr` stops at the end of the file, so a body shorter than its stated size was cut
        // off.
        if (body.size() < size) break;
        if (wav.substr(at, 4) == id) return body;
        at += CHUNK_HEADER_BYTES + size + size % 2;  // chunks start at even offsets
    }
    return {};
}

}  // namespace

Sound::Sound(std::string path, std::string_view wav) : name(std::move(path)) {
    if (wav.size() < FILE_HEADER_BYTES || !wav.starts_with("RIFF") || wav.substr(8, 4) != "WAVE") {
        throw AssetError(name, "not a WAV file");
    }
    ReadFormat(FindChunk(wav, "fmt "));
    samples = FindChunk(wav, "data");
    if (samples.empty() || samples.size() % (channels * SAMPLE_BYTES) != 0) {
        throw AssetError(name, "the samples are missing or cut short");
    }
}

void Sound::ReadFormat(std::string_view chunk) {
    if (chunk.size() < FORMAT_BYTES) throw AssetError(name, "the format is missing or cut short");
    const auto encoding = LittleEndian(chunk.substr(0, 2));
    channels = static_cast<int>(LittleEndian(chunk.substr(2, 2)));
    framesPerSecond = static_cast<int>(LittleEndian(chunk.substr(4, 4)));
    const auto sampleBits = LittleEndian(chunk.substr(14, 2));
    if (encoding != PCM || sampleBits != SAMPLE_BYTES * 8) throw AssetError(name, "not 16-bit PCM");
    if (channels != 1 && channels != 2) throw AssetError(name, "neither mono nor stereo");
    if (framesPerSecond < 8000 || framesPerSecond > 192000) throw AssetError(name, "the rate is not 8 to 192 kHz");
}

float Sound::Seconds() const {
    // A second of 48 kHz stereo is 48000 * 2 * 2 = 192000 bytes.
    return static_cast<float>(samples.size()) / static_cast<float>(framesPerSecond * channels * SAMPLE_BYTES);
}

}  // namespace vantoro
