/*
 * Wraps the Opus library for mono sound at `SAMPLE_RATE`, one codec state to an object, made in
 * the constructor and freed in the destructor. Failures do not come out as errors: the encoder
 * answers with an empty string and the decoder with a silent frame of full length, even when its
 * state could not be created. Opus carries state from one frame to the next, so a decoder needs
 * one speaker's packets in order, with `Conceal` called in place of each missing one.
 */
#include "engine/audio/internal/opus_codec.h"

#include <algorithm>

#include <opus.h>

#include "engine/audio/audio_devices.h"

namespace vantoro::voice {
namespace {

constexpr int BITS_PER_SECOND = 32000;
// At 32000 bits per second a 20 ms frame takes about 80 bytes, so this leaves ample room.
constexpr int MOST_PACKET_BYTES = 1000;

}  // namespace

OpusEncoderHandle::OpusEncoderHandle() {
    int error = 0;
    _encoder = opus_encoder_create(SAMPLE_RATE, 1, OPUS_APPLICATION_VOIP, &error);
    if (_encoder) opus_encoder_ctl(_encoder, OPUS_SET_BITRATE(BITS_PER_SECOND));
}

OpusEncoderHandle::~OpusEncoderHandle() {
    if (_encoder) opus_encoder_destroy(_encoder);
}

std::string OpusEncoderHandle::Encode(std::span<const std::int16_t> frame) {
    if (!_encoder || frame.size() != FRAME_SAMPLES) return {};
    std::string packet(MOST_PACKET_BYTES, '\0');
    const int size = opus_encode(_encoder, frame.data(), FRAME_SAMPLES, reinterpret_cast<unsigned char*>(packet.data()),
                                 MOST_PACKET_BYTES);
    if (size <= 0) return {};
    packet.resize(static_cast<std::size_t>(size));
    return packet;
}

OpusDecoderHandle::OpusDecoderHandle() {
    int error = 0;
    _decoder = opus_decoder_create(SAMPLE_RATE, 1, &error);
}

OpusDecoderHandle::~OpusDecoderHandle() {
    if (_decoder) opus_decoder_destroy(_decoder);
}

std::vector<std::int16_t> OpusDecoderHandle::Decode(const std::string& packet) {
    std::vector<std::int16_t> frame(FRAME_SAMPLES, 0);
    if (!_decoder) return frame;
    const int samples = opus_decode(_decoder, reinterpret_cast<const unsigned char*>(packet.data()),
                                    static_cast<opus_int32>(packet.size()), frame.data(), FRAME_SAMPLES, 0);
    // A packet of another length than a frame is as good as lost.
    if (samples != FRAME_SAMPLES) std::ranges::fill(frame, 0);
    return frame;
}

std::vector<std::int16_t> OpusDecoderHandle::Conceal() {
    std::vector<std::int16_t> frame(FRAME_SAMPLES, 0);
    // A null packet makes Opus fill in the missing frame from what it decoded before.
    if (_decoder && opus_decode(_decoder, nullptr, 0, frame.data(), FRAME_SAMPLES, 0) != FRAME_SAMPLES) {
        std::ranges::fill(frame, 0);
    }
    return frame;
}

}  // namespace vantoro::voice
