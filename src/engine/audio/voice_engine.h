#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_devices.h"
#include "engine/core/signal.h"

namespace vantoro {
struct VoiceDatagram;
}

namespace vantoro::voice {

class OpusEncoderHandle;
class UdpSocket;
class VoiceEngine;
struct RemoteStream;

/// Results of the calls below.
enum Code : int { OK = 0, FAILED = 1, INVALID_ARGUMENT = 2, NOT_READY = 3, REFUSED = 4, NOT_IN_CHANNEL = 5 };

enum class ClientRole { Broadcaster = 1, Audience = 2 };

struct MediaOptions {
    bool subscribeAudio = true;
    bool publishLocalAudio = false;
};

/// One entry of a volume report. Uid 0 is the local user, whose `vad` tells whether the microphone hears a voice.
struct VolumeInfo {
    std::uint32_t uid = 0;
    /// 0 to 255.
    int volume = 0;
    bool vad = false;
    std::string channelId;
};

/// A voice channel, joined through the relay with a token for it. Made by `VoiceEngine::CreateChannel` and released by
/// dropping it, which leaves. Main thread.
///
///     auto channel = engine->CreateChannel("room-7");
///     channel->userJoined.Add(this, &Room::OnUserJoined);
///     channel->Join(token, "", myVoiceId, {.publishLocalAudio = true});
class VoiceChannel final : public Lifetime {
public:
    ~VoiceChannel();

    const std::string& Id() const { return _id; }
    /// Taken by the relay, and still in it.
    bool IsJoined() const { return _joined; }
    /// Whether the local voice goes out on this channel.
    bool IsPublishing() const;

    /// On a joined channel the broadcaster starts sending the local voice and the audience stops.
    int SetClientRole(ClientRole role);
    /// Starts joining; `refused` tells of a token that the relay does not take.
    int Join(const std::string& token, const std::string& info, std::uint32_t uid, MediaOptions options);
    int Leave();
    int RenewToken(const std::string& token);
    /// 0 to 100 of the user's own loudness.
    int AdjustUserPlaybackSignalVolume(std::uint32_t uid, int volume);
    int MuteLocalAudioStream(bool mute);
    int MuteAllRemoteAudioStreams(bool mute);
    int MuteRemoteAudioStream(std::uint32_t uid, bool mute);

    /// Channel, uid, milliseconds since the join.
    Signal<const std::string&, std::uint32_t, int> userJoined;
    /// Channel and token, once, 30 s before the token runs out.
    Signal<const std::string&, const std::string&> tokenPrivilegeWillExpire;
    /// The relay did not take the token, or has let the member go; the channel is no longer joined.
    Signal<const std::string&> refused;

private:
    friend class VoiceEngine;
    VoiceChannel(VoiceEngine& engine, std::string id);

    void Receive();
    void Handle(const VoiceDatagram& datagram);
    void Send(const VoiceDatagram& datagram);
    void SendVoice(const std::string& packet);
    void Tick(double wallSeconds);
    /// Adds this channel's voices to `mix`.
    void MixInto(std::vector<float>& mix);
    void ForgetRemotes();

    Ref<VoiceEngine> _engine;
    std::string _id;
    std::unique_ptr<UdpSocket> _socket;
    std::string _token;
    std::int64_t _tokenExpiry = 0;
    bool _expiryTold = false;
    std::uint32_t _uid = 0;
    MediaOptions _options;
    ClientRole _role = ClientRole::Broadcaster;
    bool _joining = false;
    bool _joined = false;
    bool _publishing = false;
    bool _allRemoteMuted = false;
    double _joinedAt = 0;
    double _lastPing = 0;
    double _lastJoinTry = 0;
    std::uint16_t _sequence = 0;
    std::map<std::uint32_t, std::unique_ptr<RemoteStream>> _remotes;
    /// Kept across the coming and going of a user's stream.
    std::map<std::uint32_t, int> _volumes;
    std::map<std::uint32_t, bool> _muted;
};

/// Real-time voice: the microphone and the loudspeaker, Opus over UDP to the relay, a jitter buffer and a mix for each
/// remote user, levels and voice activity. It is pumped once a frame by the engine, and calls back on the main thread.
/// Main thread.
///
///     auto engine = VoiceEngine::Create(appId, "127.0.0.1", relayPort);
///     engine->EnableAudioVolumeIndication(300, true);
///     engine->volumeIndication.Add(this, &Voices::OnVolumes);
class VoiceEngine final : public Lifetime {
public:
    /// Null when `appId` is empty.
    static std::unique_ptr<VoiceEngine> Create(const std::string& appId, const std::string& relayHost, int relayPort);
    ~VoiceEngine();

    /// Every `intervalMs` of game time; 0 turns the reports off.
    int EnableAudioVolumeIndication(int intervalMs, bool reportVad);
    /// Whether the microphone may be used at all. It is open only while a channel sends the local voice.
    int EnableLocalAudio(bool enabled);
    std::unique_ptr<VoiceChannel> CreateChannel(const std::string& name);

    /// Whether the microphone device is open now.
    bool IsCapturing() const { return _capturing; }
    /// Whether there is a microphone that could be opened: without one, no voice goes out.
    bool HasMicrophone() const;
    /// Voice datagrams that have gone out and come in, for tests that wait for a relay.
    int VoiceSent() const { return _sent; }
    int VoiceReceived() const { return _received; }

    /// The entries and the loudest of them.
    Signal<const std::vector<VolumeInfo>&, int> volumeIndication;

private:
    friend class VoiceChannel;
    friend class VoicePump;
    VoiceEngine(std::string appId, std::string relayHost, int relayPort);

    void Pump(float seconds);
    void Capture(float seconds);
    void Play(float seconds);
    void Report(float seconds);
    void FollowMicrophone();

    std::string _appId;
    std::string _relayHost;
    int _relayPort = 0;
    AudioDevices _devices;
    std::vector<VoiceChannel*> _channels;
    bool _localAudio = true;
    bool _capturing = false;
    bool _playing = false;
    std::vector<std::int16_t> _captured;
    int _indicationMs = 0;
    bool _reportVad = false;
    float _sinceReport = 0;
    /// Of the local voice since the last report: the sum of squares and the count of samples.
    double _localEnergy = 0;
    std::int64_t _localSamples = 0;
    std::unique_ptr<OpusEncoderHandle> _encoder;
    int _sent = 0;
    int _received = 0;
};

}  // namespace vantoro::voice
