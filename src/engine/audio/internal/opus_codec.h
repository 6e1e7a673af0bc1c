#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct OpusEncoder;
struct OpusDecoder;

namespace vantoro::voice {

/// Turns frames of `FRAME_SAMPLES` into Opus packets.
class OpusEncoderHandle {
public:
    OpusEncoderHandle();
    ~OpusEncoderHandle();
    /// Empty when the frame could not be encoded.
    std::string Encode(std::span<const std::int16_t> frame);

private:
    OpusEncoder* _encoder = nullptr;
};

/// Turns one speaker's packets back into frames, and makes up a frame for one that was lost.
class OpusDecoderHandle {
public:
    OpusDecoderHandle();
    ~OpusDecoderHandle();
    /// A frame of `FRAME_SAMPLES`; silence for a packet that cannot be decoded.
    std::vector<std::int16_t> Decode(const std::string& packet);
    std::vector<std::int16_t> Conceal();

private:
    OpusDecoder* _decoder = nullptr;
};

}  // namespace vantoro::voice
