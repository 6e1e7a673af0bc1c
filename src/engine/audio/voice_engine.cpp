/*
 * Carries voice between the audio devices and the relay: captured sound is cut into frames,
 * encoded once and sent on each publishing channel, while arriving packets pass through a jitter
 * buffer and decoder for each remote user into one mix. `Pump` drives it all and handles the
 * network first, so a join answered in this frame can open the microphone in the same frame.
 * Engine and channels refer to each other, and whichever is destroyed first removes itself from
 * the other. Signals can run code that leaves or destroys a channel, which shapes the loops and
 * the order of steps here.
 */
#include "engine/audio/voice_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/internal/jitter_buffer.h"
#include "engine/audio/internal/opus_codec.h"
#include "engine/audio/internal/udp_socket.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "protocol/voice_datagram.h"

namespace vantoro::voice {

/// A remote user heard in one channel.
struct RemoteStream {
    JitterBuffer buffer;
    // Decoding depends on the frames before, so streams cannot share a decoder.
    OpusDecoderHandle decoder;
    /// Of what has been played since the last report.
    double energy = 0;
    std::int64_t samples = 0;
};

namespace {

using Kind = VoiceDatagram::Kind;

/// A join that has no answer is sent again after this long, and a joined member says it is there this often.
constexpr double JOIN_RETRY_SECONDS = 1;
constexpr double PING_SECONDS = 2;
/// The token is renewed this long before it runs out.
constexpr std::int64_t RENEW_AHEAD_SECONDS = 30;
/// A level above this, of 255, is a voice: about -40 dB of full scale.
constexpr int VOICE_LEVEL = 85;

// Join retries, pings and the expiry of tokens go by this clock; audio and reports go by the
// seconds given to `Pump`.
double WallSeconds() {
    return std::chrono::duration<double>(WallClock::Now().time_since_epoch()).count();
}

/// 0 to 255, over 60 dB up to full scale.
int LevelOf(double energy, std::int64_t samples) {
    // Half of full scale is about -6 dB, which gives (-6.02 + 60) / 60 * 255, cut to 229.
    if (samples == 0 || energy <= 0) return 0;
    const double rms = std::sqrt(energy / static_cast<double>(samples)) / 32768.0;
    const double decibels = 20 * std::log10(std::max(rms, 1e-9));
    return static_cast<int>(std::clamp((decibels + 60) / 60, 0.0, 1.0) * 255);
}

// The scale counts squared, as the sample does: a user turned down to 50 of 100 has a quarter of
// the energy, a level about 6 dB lower.
double EnergyOf(std::span<const std::int16_t> samples, float scale = 1) {
    double sum = 0;
    for (const auto sample : samples) sum += static_cast<double>(sample) * sample * scale * scale;
    return sum;
}

}  // namespace

/// Pumps every voice engine once a frame, with the finished I/O.
class VoicePump final : public Service {
public:
    void FinishWork() override {
        const auto engines = _engines;  // a callback may make or destroy one
        for (const auto& engine : engines) {
            if (engine) engine->Pump(Time::Delta());
        }
    }

    std::vector<Ref<VoiceEngine>> _engines;
};

// ---- The engine ----

std::unique_ptr<VoiceEngine> VoiceEngine::Create(const std::string& appId, const std::string& relayHost,
                                                 int relayPort) {
    if (appId.empty()) return nullptr;
    return std::unique_ptr<VoiceEngine>(new VoiceEngine(appId, relayHost, relayPort));
}

VoiceEngine::VoiceEngine(std::string appId, std::string relayHost, int relayPort)
    : _appId(std::move(appId)),
      _relayHost(std::move(relayHost)),
      _relayPort(relayPort),
      _devices(MakeAudioDevices()),
      _encoder(std::make_unique<OpusEncoderHandle>()) {
    Engine::Use<VoicePump>()._engines.push_back(this);
}

VoiceEngine::~VoiceEngine() {
    // A channel may outlive the engine. Its `Join` then answers `NOT_READY` and it is no longer
    // pumped, but `Leave` can still send through the channel's own socket.
    for (auto* channel : _channels) channel->_engine = nullptr;
    if (_capturing && _devices.microphone) _devices.microphone->Stop();
    if (_playing && _devices.loudspeaker) _devices.loudspeaker->Stop();
    auto& engines = Engine::Use<VoicePump>()._engines;
    std::erase_if(engines, [this](const Ref<VoiceEngine>& engine) { return !engine || engine.Get() == this; });
}

int VoiceEngine::EnableAudioVolumeIndication(int intervalMs, bool reportVad) {
    if (intervalMs < 0) return INVALID_ARGUMENT;
    _indicationMs = intervalMs;
    _reportVad = reportVad;
    // The interval starts afresh, so the next report comes a full interval after this call.
    _sinceReport = 0;
    return OK;
}

int VoiceEngine::EnableLocalAudio(bool enabled) {
    _localAudio = enabled;
    FollowMicrophone();
    return OK;
}

std::unique_ptr<VoiceChannel> VoiceEngine::CreateChannel(const std::string& name) {
    if (name.empty()) return nullptr;
    auto channel = std::unique_ptr<VoiceChannel>(new VoiceChannel(*this, name));
    // The caller owns the channel; its destructor takes this pointer out again.
    _channels.push_back(channel.get());
    return channel;
}

void VoiceEngine::Pump(float seconds) {
    const double now = WallSeconds();
    // Handlers of the signals raised below may create or destroy channels, so both loops go over a
    // copy and look each pointer up in `_channels` before following it. A destroyed channel has
    // already removed itself there.
    const auto channels = _channels;
    for (auto* channel : channels) {
        if (std::ranges::find(_channels, channel) != _channels.end()) channel->Receive();
    }
    for (auto* channel : std::vector(_channels)) {
        if (std::ranges::find(_channels, channel) != _channels.end()) channel->Tick(now);
    }
    // `SetClientRole` changes `_publishing` without touching the device, so the microphone catches
    // up here, before `Capture`.
    FollowMicrophone();
    Capture(seconds);
    Play(seconds);
    Report(seconds);
}

bool VoiceEngine::HasMicrophone() const {
    return _devices.microphone && _devices.microphone->IsAvailable();
}

// Opens or closes the microphone only when the need for it has changed, so it can be called after
// any change of state. One joined and publishing channel is enough to need it.
void VoiceEngine::FollowMicrophone() {
    const bool wanted = _localAudio && std::ranges::any_of(_channels, [](const VoiceChannel* channel) {
                            return channel->IsPublishing();
                        });
    if (wanted == _capturing || !_devices.microphone) return;
    if (wanted) {
        // When the start fails this stays false, and the next pump tries again.
        _capturing = _devices.microphone->Start();
    } else {
        _devices.microphone->Stop();
        _capturing = false;
        // The next report tells of the silence at once.
        _localEnergy = 0;
        _localSamples = 0;
    }
    // Drops the part of a frame left from before the switch, so that old sound does not open the
    // next stretch of speech.
    _captured.clear();
}

void VoiceEngine::Capture(float seconds) {
    if (!_capturing) return;
    _devices.microphone->Read(_captured, seconds);
    std::size_t used = 0;
    // Only whole frames are encoded: two and a half frames waiting give two packets, and the half
    // stays for the next pump.
    for (; _captured.size() - used >= FRAME_SAMPLES; used += FRAME_SAMPLES) {
        const std::span<const std::int16_t> frame(_captured.data() + used, FRAME_SAMPLES);
        _localEnergy += EnergyOf(frame);
        _localSamples += FRAME_SAMPLES;
        // Encoded once for all channels, as the encoder's state must move on by one step for each
        // frame.
        const auto packet = _encoder->Encode(frame);
        if (packet.empty()) continue;
        for (auto* channel : std::vector(_channels)) {
            if (channel->IsPublishing()) channel->SendVoice(packet);
        }
    }
    _captured.erase(_captured.begin(), _captured.begin() + static_cast<std::ptrdiff_t>(used));
}

void VoiceEngine::Play(float seconds) {
    auto* speaker = _devices.loudspeaker.get();
    if (!speaker) return;
    if (!_playing) _playing = speaker->Start();
    if (!_playing) return;
    // Rounded down to whole frames. Each turn of the loop below takes one frame from every remote
    // user's buffer, so the loudspeaker's demand sets the pace at which packets are used up.
    const int frames = speaker->Wanted(seconds) / FRAME_SAMPLES;
    std::vector<float> mix;
    std::vector<std::int16_t> out(FRAME_SAMPLES);
    for (int frame = 0; frame < frames; ++frame) {
        // Mixed as floats and clipped once at the end, so voices may pass the 16-bit range on the
        // way: 30000 + 10000 - 15000 comes out as 25000.
        mix.assign(FRAME_SAMPLES, 0);
        for (auto* channel : _channels) channel->MixInto(mix);
        std::ranges::transform(mix, out.begin(), [](float sample) {
            return static_cast<std::int16_t>(std::clamp(sample, -32768.0f, 32767.0f));
        });
        speaker->Write(out);
    }
}

void VoiceEngine::Report(float seconds) {
    if (_indicationMs <= 0) return;
    _sinceReport += seconds;
    // With an interval of 300 ms and frames of 16 ms, the report comes after 19 frames, at 304 ms.
    if (_sinceReport * 1000 < static_cast<float>(_indicationMs)) return;
    _sinceReport = 0;
    std::vector<VolumeInfo> entries;
    const int local = LevelOf(_localEnergy, _localSamples);
    // This entry is there even without a microphone, with volume 0, so the search for the loudest
    // below never meets an empty list.
    entries.push_back({.uid = 0, .volume = local, .vad = _reportVad && local >= VOICE_LEVEL});
    _localEnergy = 0;
    _localSamples = 0;
    for (auto* channel : _channels) {
        for (auto& [uid, stream] : channel->_remotes) {
            entries.push_back(
                {.uid = uid, .volume = LevelOf(stream->energy, stream->samples), .channelId = channel->_id});
            // Each report covers only its own interval; a stream that plays nothing until the next
            // one reads 0.
            stream->energy = 0;
            stream->samples = 0;
        }
    }
    const int loudest = std::ranges::max(entries, {}, &VolumeInfo::volume).volume;
    // Raised after the loops over channels and streams, since a handler may destroy either.
    volumeIndication(entries, loudest);
}

// ---- A channel ----

VoiceChannel::VoiceChannel(VoiceEngine& engine, std::string id) : _engine(&engine), _id(std::move(id)) {}

VoiceChannel::~VoiceChannel() {
    // Leaves first, while the socket is there to tell the relay; only then does the channel drop
    // out of the engine's list.
    Leave();
    if (auto* engine = _engine.Get()) {
        std::erase(engine->_channels, this);
        engine->FollowMicrophone();
    }
}

bool VoiceChannel::IsPublishing() const {
    return _joined && _publishing;
}

int VoiceChannel::SetClientRole(ClientRole role) {
    if (role != ClientRole::Broadcaster && role != ClientRole::Audience) return INVALID_ARGUMENT;
    _role = role;
    // Outside a channel only the role is kept. `Join` sets `_publishing` from its options, not
    // from the role.
    if (_joined || _joining) _publishing = role == ClientRole::Broadcaster;
    return OK;
}

// OK means only that joining is under way. `_joined` turns true when the relay's answer reaches
// `Handle`, and until then `Tick` repeats the request.
int VoiceChannel::Join(const std::string& token, const std::string& /*info*/, std::uint32_t uid, MediaOptions options) {
    if (!_engine) return NOT_READY;
    if (_joining || _joined) return REFUSED;
    const auto parsed = VoiceToken::Parse(token);
    if (!parsed || parsed->uid != uid) return INVALID_ARGUMENT;
    _socket = UdpSocket::Connect(_engine->_relayHost, _engine->_relayPort);
    if (!_socket) return FAILED;
    _token = token;
    _tokenExpiry = parsed->expiry;
    _expiryTold = false;
    _uid = uid;
    _options = options;
    // Has no effect until the relay answers, because `IsPublishing` also asks for `_joined`; the
    // microphone stays closed for this channel until then.
    _publishing = options.publishLocalAudio;
    _joining = true;
    _lastJoinTry = WallSeconds();
    Send({.kind = VoiceDatagram::Kind::Join, .uid = uid, .appId = _engine->_appId, .channel = _id, .token = token});
    return OK;
}

int VoiceChannel::Leave() {
    if (!_joining && !_joined) return OK;
    // Must go before the socket is dropped. It is sent once, and no answer is awaited.
    Send({.kind = VoiceDatagram::Kind::Leave});
    _joining = _joined = false;
    _publishing = false;
    _socket.reset();
    ForgetRemotes();
    if (_engine) _engine->FollowMicrophone();
    return OK;
}

int VoiceChannel::RenewToken(const std::string& token) {
    const auto parsed = VoiceToken::Parse(token);
    if (!parsed || parsed->uid != _uid) return INVALID_ARGUMENT;
    if (!_joining && !_joined) return NOT_IN_CHANNEL;
    _token = token;
    _tokenExpiry = parsed->expiry;
    _expiryTold = false;
    // While still joining, the new token goes out in a fresh join, and the retries in `Tick` use
    // it too, as `_token` is already replaced.
    Send({.kind = _joined ? VoiceDatagram::Kind::Renew : VoiceDatagram::Kind::Join,
          .uid = _uid,
          .appId = _engine ? _engine->_appId : "",
          .channel = _id,
          .token = token});
    return OK;
}

int VoiceChannel::AdjustUserPlaybackSignalVolume(std::uint32_t uid, int volume) {
    if (volume < 0 || volume > 100) return INVALID_ARGUMENT;
    // The user need not be present: `MixInto` looks the value up by uid for each frame.
    _volumes[uid] = volume;
    return OK;
}

int VoiceChannel::MuteLocalAudioStream(bool mute) {
    // Unmuting does not make an audience member publish.
    _publishing = !mute && _role == ClientRole::Broadcaster;
    if (_engine) _engine->FollowMicrophone();
    return OK;
}

int VoiceChannel::MuteAllRemoteAudioStreams(bool mute) {
    _allRemoteMuted = mute;
    return OK;
}

int VoiceChannel::MuteRemoteAudioStream(std::uint32_t uid, bool mute) {
    _muted[uid] = mute;
    return OK;
}

void VoiceChannel::Send(const VoiceDatagram& datagram) {
    if (!_socket) return;
    _socket->Send(datagram.Encode());
    if (_engine && datagram.kind == Kind::Audio) ++_engine->_sent;
}

void VoiceChannel::SendVoice(const std::string& packet) {
    // Wraps from 65535 to 0, which the jitter buffer bridges by comparing distances.
    Send({.kind = VoiceDatagram::Kind::Audio, .sequence = _sequence++, .audio = packet});
}

void VoiceChannel::Receive() {
    const Owner self(this);
    // `Handle` may raise a signal whose handler destroys this channel or leaves it. Whether it is
    // alive must be asked first, as `_socket` is gone with the channel.
    while (self.IsAlive() && _socket) {
        const auto bytes = _socket->Receive();
        if (!bytes) return;
        // Anything else that reaches the socket is dropped.
        const auto datagram = VoiceDatagram::Decode(*bytes, true);
        if (!datagram) continue;
        if (_engine && datagram->kind == Kind::Audio) ++_engine->_received;
        Handle(*datagram);
    }
}

void VoiceChannel::Handle(const VoiceDatagram& datagram) {
    switch (datagram.kind) {
        case Kind::Joined:
            // Repeated joins can bring repeated answers; later ones are ignored, so `_joinedAt`
            // keeps the time of the first.
            if (!_joining || datagram.uid != _uid) return;
            _joining = false;
            _joined = true;
            _joinedAt = Time::Now();
            _lastPing = WallSeconds();
            if (_engine) _engine->FollowMicrophone();
            return;
        case Kind::User:
            if (!_joined || _remotes.contains(datagram.uid)) return;
            _remotes.emplace(datagram.uid, std::make_unique<RemoteStream>());
            // Raised last, because the handler may destroy this channel.
            return userJoined(_id, datagram.uid, static_cast<int>((Time::Now() - _joinedAt) * 1000));
        case Kind::Gone:
            _remotes.erase(datagram.uid);
            return;
        case Kind::Audio: {
            if (!_joined || !_options.subscribeAudio || datagram.uid == _uid) return;
            auto& stream = _remotes[datagram.uid];
            // The lookup above makes a null entry for a new uid. It must be filled at once, since
            // `MixInto` and `Report` follow the pointer without a check.
            if (!stream) stream = std::make_unique<RemoteStream>();
            stream->buffer.Put(datagram.sequence, datagram.audio);
            return;
        }
        case Kind::Refused:
            if (!_joining && !_joined) return;
            // All state is cleared before the signal, so that its handler can call `Join` again at
            // once. Dropping the socket also ends the loop in `Receive`.
            _joining = _joined = false;
            _publishing = false;
            _socket.reset();
            ForgetRemotes();
            if (_engine) _engine->FollowMicrophone();
            return refused(_id);
        default:
            return;
    }
}

void VoiceChannel::Tick(double wallSeconds) {
    if (_joining && wallSeconds - _lastJoinTry >= JOIN_RETRY_SECONDS) {
        _lastJoinTry = wallSeconds;
        Send({.kind = Kind::Join, .uid = _uid, .appId = _engine->_appId, .channel = _id, .token = _token});
    }
    if (_joined && wallSeconds - _lastPing >= PING_SECONDS) {
        _lastPing = wallSeconds;
        Send({.kind = Kind::Ping});
    }
    if ((_joining || _joined) && !_expiryTold &&
        static_cast<std::int64_t>(wallSeconds) >= _tokenExpiry - RENEW_AHEAD_SECONDS) {
        // Set before the signal, because the handler may call `RenewToken`, which clears it; set
        // afterwards, it would silence the warning for the new token.
        _expiryTold = true;
        tokenPrivilegeWillExpire(_id, _token);
    }
}

void VoiceChannel::MixInto(std::vector<float>& mix) {
    for (auto& [uid, stream] : _remotes) {
        // Taken and decoded even for a muted user, so that the buffer keeps draining and the
        // decoder keeps up; after unmuting, the current speech is heard and not a backlog.
        const auto next = stream->buffer.Take();
        if (!next) continue;
        const auto frame = next->packet ? stream->decoder.Decode(*next->packet) : stream->decoder.Conceal();
        const auto volume = _volumes.find(uid);
        const float scale = volume == _volumes.end() ? 1 : static_cast<float>(volume->second) / 100;
        const auto muted = _muted.find(uid);
        if (_allRemoteMuted || (muted != _muted.end() && muted->second)) continue;
        // Measured after the volume is applied, so reports show what is heard: a muted user adds
        // nothing.
        stream->energy += EnergyOf(frame, scale);
        stream->samples += FRAME_SAMPLES;
        for (std::size_t i = 0; i < frame.size(); ++i) mix[i] += static_cast<float>(frame[i]) * scale;
    }
}

void VoiceChannel::ForgetRemotes() {
    _remotes.clear();
}

}  // namespace vantoro::voice
