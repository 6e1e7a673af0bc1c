// Synthesises the transition mask's sound, a soft rising chime, into the WAV file that its argument names.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>

namespace {

constexpr int FRAMES_PER_SECOND = 44100;
constexpr int FRAMES = FRAMES_PER_SECOND * 7 / 10;
constexpr double NOTES_HERTZ[] = {523.25, 659.26, 783.99, 1046.50};  // C major, upwards
constexpr double SECONDS_BETWEEN_NOTES = 0.07;
constexpr double ATTACK_SECONDS = 0.008;
constexpr double DECAY_SECONDS = 0.11;
constexpr double FADE_OUT_FRAMES = FRAMES_PER_SECOND / 10.0;
constexpr double VOLUME = 0.16;

/// A tone with a little of its octave, `seconds` after it was struck.
double Bell(double hertz, double seconds) {
    if (seconds < 0) return 0;
    const double phase = 2 * std::numbers::pi * hertz * seconds;
    const double loudness = std::min(seconds / ATTACK_SECONDS, 1.0) * std::exp(-seconds / DECAY_SECONDS);
    return loudness * (std::sin(phase) + 0.2 * std::sin(2 * phase));
}

std::int16_t Sample(int frame) {
    double seconds = static_cast<double>(frame) / FRAMES_PER_SECOND;
    double sum = 0;
    for (const double hertz : NOTES_HERTZ) {
        sum += Bell(hertz, seconds);
        seconds -= SECONDS_BETWEEN_NOTES;
    }
    const double fade = std::min((FRAMES - frame) / FADE_OUT_FRAMES, 1.0);
    return static_cast<std::int16_t>(std::lround(sum * fade * VOLUME * INT16_MAX));
}

void WriteWav(std::ostream& file) {
    const auto put = [&](int number, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) file.put(static_cast<char>(number >> 8 * byte));
    };
    file << "RIFF";
    put(36 + FRAMES * 2, 4);  // bytes that follow
    file << "WAVEfmt ";
    put(16, 4);  // bytes of the format
    put(1, 2);   // PCM
    put(1, 2);   // channels
    put(FRAMES_PER_SECOND, 4);
    put(FRAMES_PER_SECOND * 2, 4);  // bytes a second
    put(2, 2);                      // bytes a frame
    put(16, 2);                     // bits a sample
    file << "data";
    put(FRAMES * 2, 4);
    for (int frame = 0; frame < FRAMES; ++frame) put(Sample(frame), 2);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vantoro-chime FILE\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    WriteWav(file);
    if (file.flush()) return 0;
    std::cerr << "cannot write " << argv[1] << '\n';
    return 1;
}
