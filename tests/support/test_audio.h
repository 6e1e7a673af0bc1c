#pragma once

#include <cmath>
#include <deque>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/audio_devices.h"

namespace vantoro {

/// A microphone that hears a steady tone, paced by game time; silent while `quiet`.
class ToneMicrophone final : public voice::Microphone {
public:
    explicit ToneMicrophone(float hertz) : _hertz(hertz) {}

    bool Start() override { return isOpen = !unplugged; }
    bool IsAvailable() const override { return !unplugged; }
    void Stop() override { isOpen = false; }
    void Read(std::vector<std::int16_t>& samples, float seconds) override {
        _owed += static_cast<double>(seconds) * voice::SAMPLE_RATE;
        for (; _owed >= 1; _owed -= 1, ++_at, ++taken) {
            const double phase = 2 * std::numbers::pi * _hertz * static_cast<double>(_at) / voice::SAMPLE_RATE;
            samples.push_back(quiet ? 0 : static_cast<std::int16_t>(AMPLITUDE * std::sin(phase)));
        }
    }

    static constexpr double AMPLITUDE = 8000;
    bool isOpen = false;
    /// Samples that it has given.
    long taken = 0;
    bool quiet = false;
    /// As if there were no device at all.
    bool unplugged = false;

private:
    float _hertz;
    double _owed = 0;
    long _at = 0;
};

/// A loudspeaker that keeps what it is given, as fast as game time plays it.
class Recorder final : public voice::Loudspeaker {
public:
    bool Start() override { return true; }
    void Stop() override {}
    int Wanted(float seconds) override {
        _owed += static_cast<double>(seconds) * voice::SAMPLE_RATE;
        return static_cast<int>(_owed);
    }
    void Write(std::span<const std::int16_t> samples) override {
        heard.insert(heard.end(), samples.begin(), samples.end());
        _owed -= static_cast<double>(samples.size());
    }

    /// The amplitude of a tone in the last `seconds` that it heard, by the Goertzel filter.
    double Strength(float hertz, float seconds = 0.2f) const {
        const auto count = std::min(heard.size(), static_cast<std::size_t>(seconds * voice::SAMPLE_RATE));
        if (count == 0) return 0;
        const double step = 2 * std::numbers::pi * hertz / voice::SAMPLE_RATE;
        double real = 0, imaginary = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double sample = heard[heard.size() - count + i];
            real += sample * std::cos(step * static_cast<double>(i));
            imaginary += sample * std::sin(step * static_cast<double>(i));
        }
        return 2 * std::hypot(real, imaginary) / static_cast<double>(count);
    }

    std::vector<std::int16_t> heard;

private:
    double _owed = 0;
};

/// Hands the voice engines that are made while it lives a tone and a recorder each, in turn.
class TestAudio {
public:
    struct Devices {
        ToneMicrophone* microphone;
        Recorder* recorder;
    };

    TestAudio() {
        voice::UseAudioDevices([this] {
            auto microphone = std::make_unique<ToneMicrophone>(_tones.empty() ? 440.0f : _tones.front());
            if (!_tones.empty()) _tones.pop_front();
            auto recorder = std::make_unique<Recorder>();
            made.push_back({microphone.get(), recorder.get()});
            return voice::AudioDevices{std::move(microphone), std::move(recorder)};
        });
    }
    ~TestAudio() { voice::UseAudioDevices({}); }

    /// The tone of the next engine's microphone.
    void NextTone(float hertz) { _tones.push_back(hertz); }

    std::vector<Devices> made;

private:
    std::deque<float> _tones;
};

}  // namespace vantoro
