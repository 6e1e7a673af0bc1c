/*
 * Connects the voice engine's samples to Qt's default input and output. Both devices keep the
 * stream that Qt hands out on `start`, and while it is null reading and writing do nothing, so a
 * missing device means silence and not an error. `MakeAudioDevices` picks between these and a
 * maker set through `UseAudioDevices`.
 */
#include "engine/audio/audio_devices.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <optional>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/ui/internal/display.h"

namespace vantoro::voice {
namespace {

/// How much the loudspeaker is kept ahead of what it plays.
constexpr int QUEUED_SAMPLES = FRAME_SAMPLES * 4;

// Two bytes to a sample, on one channel: the divisions and products by 2 below rest on this.
QAudioFormat VoiceFormat() {
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(1);
    format.setSampleRate(SAMPLE_RATE);
    return format;
}

/// The default input, if there is one that takes the voice's format.
std::optional<QAudioDevice> InputDevice() {
    if (Engine::Options().headless) return std::nullopt;
    Engine::Use<Display>();
    auto device = QMediaDevices::defaultAudioInput();
    if (device.isNull() || !device.isFormatSupported(VoiceFormat())) return std::nullopt;
    return device;
}

class QtMicrophone final : public Microphone {
public:
    bool Start() override {
        const auto device = InputDevice();
        if (!device) return false;
        _source = std::make_unique<QAudioSource>(*device, VoiceFormat());
        _input = _source->start();
        if (!_input) {
            console::Warn("The microphone cannot be opened");
            // Leaves both members empty after a failure, as after `Stop`.
            _source.reset();
        }
        return _input != nullptr;
    }

    bool IsAvailable() const override { return InputDevice().has_value(); }

    void Stop() override {
        if (_source) _source->stop();
        _source.reset();
        // The stream belongs to the source just destroyed, so the pointer must not outlive it.
        _input = nullptr;
    }

    void Read(std::vector<std::int16_t>& samples, float /*seconds*/) override {
        if (!_input) return;
        const QByteArray bytes = _input->readAll();
        const auto* first = reinterpret_cast<const std::int16_t*>(bytes.constData());
        // A frame of 20 ms is 1920 bytes and adds 960 samples after those already there.
        samples.insert(samples.end(), first, first + bytes.size() / 2);
    }

    ~QtMicrophone() override { Stop(); }

private:
    std::unique_ptr<QAudioSource> _source;
    QIODevice* _input = nullptr;
};

class QtLoudspeaker final : public Loudspeaker {
public:
    bool Start() override {
        // The device is tried once in this object's life: `Stop` leaves `_tried` set, so a later
        // `Start` opens nothing and only reports whether there is an output.
        if (_tried) return _output != nullptr;
        _tried = true;
        if (Engine::Options().headless) return false;
        Engine::Use<Display>();
        const auto device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(VoiceFormat())) return false;
        _sink = std::make_unique<QAudioSink>(device, VoiceFormat());
        // In bytes: 3840 samples, or 80 ms of sound, make 7680.
        _sink->setBufferSize(QUEUED_SAMPLES * 2);
        _output = _sink->start();
        if (!_output) _sink.reset();
        return _output != nullptr;
    }

    /// Destroying a sink that plays aborts the process.
    void Stop() override {
        if (_sink) _sink->stop();
        _sink.reset();
        _output = nullptr;
    }

    // The free space in the sink's buffer, in samples, so the buffer's size limits how much sound
    // is waiting.
    int Wanted(float /*seconds*/) override { return _sink ? static_cast<int>(_sink->bytesFree() / 2) : 0; }

    void Write(std::span<const std::int16_t> samples) override {
        if (_output) _output->write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * 2);
    }

    ~QtLoudspeaker() override { Stop(); }

private:
    std::unique_ptr<QAudioSink> _sink;
    QIODevice* _output = nullptr;
    bool _tried = false;
};

std::function<AudioDevices()>& Maker() {
    // Made on first use, so it is ready even for a call during static initialization.
    static std::function<AudioDevices()> make;
    return make;
}

}  // namespace

AudioDevices SystemAudioDevices() {
    return {std::make_unique<QtMicrophone>(), std::make_unique<QtLoudspeaker>()};
}

void UseAudioDevices(std::function<AudioDevices()> make) {
    Maker() = std::move(make);
}

AudioDevices MakeAudioDevices() {
    return Maker() ? Maker()() : SystemAudioDevices();
}

}  // namespace vantoro::voice
