#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vantoro::voice {

/// Voice is mono, at this rate, in frames of 20 ms.
constexpr int SAMPLE_RATE = 48000;
constexpr int FRAME_SAMPLES = SAMPLE_RATE / 50;

/// Where the user's voice comes from. Main thread.
class Microphone {
public:
    virtual ~Microphone() = default;
    /// False when there is no device to open.
    virtual bool Start() = 0;
    /// Whether there is a device that `Start` could open now.
    virtual bool IsAvailable() const { return true; }
    virtual void Stop() = 0;
    /// Appends what it has taken since the last call, in which `seconds` of game time have passed.
    virtual void Read(std::vector<std::int16_t>& samples, float seconds) = 0;
};

/// Where the others' voices go. Main thread.
class Loudspeaker {
public:
    virtual ~Loudspeaker() = default;
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    /// How many samples it can take now, `seconds` of game time after the last call.
    virtual int Wanted(float seconds) = 0;
    virtual void Write(std::span<const std::int16_t> samples) = 0;
};

struct AudioDevices {
    std::unique_ptr<Microphone> microphone;
    std::unique_ptr<Loudspeaker> loudspeaker;
};

/// The system's default input and output through Qt. Without a display, or where there is no device, they stay
/// silent and everything else works.
AudioDevices SystemAudioDevices();

/// What every voice engine made from now on uses; an empty function goes back to the system's. For tests, which put a
/// tone and a recorder in their place.
void UseAudioDevices(std::function<AudioDevices()> make);
AudioDevices MakeAudioDevices();

}  // namespace vantoro::voice
