#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <chrono>
#include <list>

#include "engine/audio/sound.h"
#include "engine/ui/internal/display.h"

namespace vantoro {
namespace {

using Clock = std::chrono::steady_clock;

/// A sink calls itself idle as soon as it has taken the last sample, which the device has then still to play.
constexpr float LONGEST_LATENCY_SECONDS = 1;

/// One sound on its way to the device.
class Playback {
public:
    Playback(const QAudioDevice& device, const Sound& sound) : _sink(device, FormatOf(sound)) {
        const std::chrono::duration<float> length(sound.Seconds() + LONGEST_LATENCY_SECONDS);
        _end = Clock::now() + std::chrono::duration_cast<Clock::duration>(length);
        _samples.setData(QByteArray::fromStdString(sound.samples));
        _samples.open(QIODevice::ReadOnly);
        _sink.start(&_samples);
    }

    /// Destroyed while it plays, Qt 6.4's sink feeds its closed PulseAudio stream once more, which aborts the process.
    ~Playback() { _sink.stop(); }

    bool IsOver() const { return Clock::now() > _end; }

private:
    static QAudioFormat FormatOf(const Sound& sound) {
        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Int16);
        format.setChannelCount(sound.channels);
        format.setSampleRate(sound.framesPerSecond);
        return format;
    }

    QBuffer _samples;
    QAudioSink _sink;
    Clock::time_point _end;
};

class Speaker final : public Service {
public:
    void Play(const Sound& sound) {
        if (Engine::Options().headless) return played.push_back(sound.name);
        Engine::Use<Display>();
        const auto device = QMediaDevices::defaultAudioOutput();
        if (!device.isNull()) _playing.emplace_back(device, sound);
    }

    /// In this step because destroying a sink makes Qt deliver its pending events, input among them.
    void ReadInput() override { _playing.remove_if(std::mem_fn(&Playback::IsOver)); }

    std::vector<std::string> played;

private:
    std::list<Playback> _playing;
};

}  // namespace

void PlaySound(std::shared_ptr<const Sound> sound) {
    if (sound) Engine::Use<Speaker>().Play(*sound);
}

const std::vector<std::string>& PlayedSounds() {
    return Engine::Use<Speaker>().played;
}

}  // namespace vantoro
