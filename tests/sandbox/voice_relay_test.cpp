/*
 * Runs two voice engines against a relay inside the sandbox and measures which test tones reach
 * whose recorder. Each engine has a microphone playing its own pitch, so the strength of 440 or
 * 660 in a recording tells whose voice came through. Tests join channels with tokens issued by the
 * sandbox, let game time pass until the relay has delivered what was sent, then compare strengths
 * with two thresholds. The last test replaces one engine with a bare UDP socket, to control
 * exactly which datagrams arrive and in what order.
 */
#include <chrono>
#include <thread>

#include <asio/ip/udp.hpp>

#include "engine/audio/internal/opus_codec.h"
#include "engine/audio/voice_engine.h"
#include "protocol/voice_datagram.h"
#include "sandbox/sandbox.h"
#include "support/engine_test.h"
#include "support/test_audio.h"

namespace vantoro {
namespace {

using voice::VoiceChannel;
using voice::VoiceEngine;

constexpr char CHANNEL[] = "team1";
constexpr std::uint32_t ANN = 1001, BEN = 1002;
/// Of a tone of `ToneMicrophone::AMPLITUDE` that has come through.
constexpr double HEARD = 2000, UNHEARD = 200;

/// Two voice engines, Ann's and Ben's, on one relay.
class VoiceRelayTest : public EngineTest {
protected:
    // Creation order ties everything together: the first tone and the first entry of `audio.made`
    // belong to Ann, the second to Ben. Swapping the two `Create` calls would swap what `BenHears`
    // and `AnnHears` return.
    VoiceRelayTest() {
        audio.NextTone(440);
        audio.NextTone(660);
        ann = VoiceEngine::Create(sandbox.VoiceAppId(), "127.0.0.1", sandbox.VoicePort());
        ben = VoiceEngine::Create(sandbox.VoiceAppId(), "127.0.0.1", sandbox.VoicePort());
    }

    // The checks here do not stop the test, so a channel is returned even when joining failed. The
    // caller owns the channel and keeps it for as long as the user should stay in the room.
    std::unique_ptr<VoiceChannel> Join(VoiceEngine& engine, std::uint32_t uid, bool publish,
                                       const std::string& channel = CHANNEL) {
        auto joined = engine.CreateChannel(channel);
        EXPECT_EQ(joined->Join(sandbox.IssueVoiceToken(channel, uid), "", uid, {.publishLocalAudio = publish}),
                  voice::OK);
        EXPECT_TRUE(WaitFor([&] { return joined->IsJoined(); }));
        return joined;
    }

    /// Game time, each frame waiting until the relay has passed on the voice that went out, as a network without
    /// delay would.
    void Talk(float seconds) {
        // The counters run on from earlier calls, so only their growth is compared. If Ann had
        // sent 30 and Ben received 28 before, then after 5 more from Ann the wait ends once Ben's
        // count is 33.
        const int annSent = ann->VoiceSent(), benSent = ben->VoiceSent();
        const int annHeard = ann->VoiceReceived(), benHeard = ben->VoiceReceived();
        for (float spent = 0; spent < seconds; spent += FRAME_SECONDS) {
            Frames();
            // Both users must be in one channel, or voice that was sent never arrives and the wait
            // fails. Voice from a user muted by the listener has to count as received too, since
            // the tests call this while such mutes are on.
            ASSERT_TRUE(WaitFor([&] {
                return ben->VoiceReceived() - benHeard >= ann->VoiceSent() - annSent &&
                       ann->VoiceReceived() - annHeard >= ben->VoiceSent() - benSent;
            }));
        }
    }

    Recorder& BenHears() { return *audio.made[1].recorder; }
    Recorder& AnnHears() { return *audio.made[0].recorder; }

    // Declared before the audio and the engines, so it is destroyed after them and the relay
    // outlives its clients.
    sandbox::Sandbox sandbox{{.stateDir = folder / "sandbox", .residents = 0}};
    TestAudio audio;
    std::unique_ptr<VoiceEngine> ann, ben;
};

TEST_F(VoiceRelayTest, ATonePublishedByOneIsHeardByTheOther) {
    const auto annChannel = Join(*ann, ANN, true);
    const auto benChannel = Join(*ben, BEN, false);
    Talk(0.6f);
    EXPECT_GT(BenHears().Strength(440), HEARD);
    EXPECT_LT(BenHears().Strength(660), UNHEARD);
    EXPECT_LT(AnnHears().Strength(440), UNHEARD) << "nobody hears themselves";
    EXPECT_LT(AnnHears().Strength(660), UNHEARD) << "Ben does not publish";
    EXPECT_FALSE(audio.made[1].microphone->isOpen);
}

TEST_F(VoiceRelayTest, NobodyInAnotherChannelHearsIt) {
    const auto annChannel = Join(*ann, ANN, true);
    const auto benChannel = Join(*ben, BEN, false, "team2");
    // `Talk` cannot be used here: it waits for Ben to receive what Ann sends, which must not
    // happen in this test.
    for (float spent = 0; spent < 0.6f; spent += FRAME_SECONDS) {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // time for the relay to pass on what it would
    }
    // Shows that there was voice to pass on, without which Ben's zero would prove nothing.
    EXPECT_GT(ann->VoiceSent(), 0);
    EXPECT_EQ(ben->VoiceReceived(), 0) << "someone outside the room";
    EXPECT_LT(BenHears().Strength(440), UNHEARD);
}

TEST_F(VoiceRelayTest, MutingOrAnAudienceRoleStopsTheVoice) {
    const auto annChannel = Join(*ann, ANN, true);
    const auto benChannel = Join(*ben, BEN, false);
    Talk(0.4f);
    ASSERT_GT(BenHears().Strength(440), HEARD);

    annChannel->MuteLocalAudioStream(true);
    // The strength must fall although the recorder has already taken in the tone, so each stage is
    // given time of its own to replace what was heard before.
    Talk(0.4f);
    EXPECT_LT(BenHears().Strength(440), UNHEARD);
    EXPECT_FALSE(audio.made[0].microphone->isOpen) << "a muted microphone is closed";

    annChannel->MuteLocalAudioStream(false);
    Talk(0.4f);
    EXPECT_GT(BenHears().Strength(440), HEARD);

    // The role wins over the `publishLocalAudio` that Ann joined with.
    annChannel->SetClientRole(voice::ClientRole::Audience);
    Talk(0.4f);
    EXPECT_LT(BenHears().Strength(440), UNHEARD);

    // Ben joined without publishing, so his tone can only come from the change of role.
    benChannel->SetClientRole(voice::ClientRole::Broadcaster);
    Talk(0.4f);
    EXPECT_GT(AnnHears().Strength(660), HEARD) << "the speaker's role starts publishing";
}

TEST_F(VoiceRelayTest, VolumesAndRemoteMutesShapeTheMix) {
    const auto annChannel = Join(*ann, ANN, true);
    const auto benChannel = Join(*ben, BEN, false);
    Talk(0.4f);
    // Later levels are judged against this one rather than a fixed number. With a full strength of
    // 8000, a volume of 30 should give 2400, and anything from 1600 to 3200 passes.
    const double full = BenHears().Strength(440);

    benChannel->AdjustUserPlaybackSignalVolume(ANN, 30);
    Talk(0.4f);
    EXPECT_NEAR(BenHears().Strength(440), full * 0.3, full * 0.1);

    benChannel->MuteRemoteAudioStream(ANN, true);
    Talk(0.4f);
    EXPECT_LT(BenHears().Strength(440), UNHEARD);
    // The mute of Ann alone is lifted first, so that the silence that follows can only come from
    // muting everyone.
    benChannel->MuteRemoteAudioStream(ANN, false);
    benChannel->MuteAllRemoteAudioStreams(true);
    Talk(0.4f);
    EXPECT_LT(BenHears().Strength(440), UNHEARD);
}

TEST_F(VoiceRelayTest, TheVolumeReportTellsWhoSpeaks) {
    ann->EnableAudioVolumeIndication(300, true);
    ben->EnableAudioVolumeIndication(300, true);
    std::vector<voice::VolumeInfo> annReport, benReport;
    Scope scope;
    // Each report replaces the one before, so the checks see the latest. The scope is declared
    // after the two vectors and is therefore destroyed before them.
    ann->volumeIndication.Add(&scope, [&](const auto& entries, int) { annReport = entries; });
    ben->volumeIndication.Add(&scope, [&](const auto& entries, int) { benReport = entries; });
    const auto annChannel = Join(*ann, ANN, true);
    const auto benChannel = Join(*ben, BEN, false);
    Talk(0.7f);

    // In a report uid 0 is the local user, while others appear under their own uid. The assertion
    // also guards the dereference of the search result below.
    ASSERT_THAT(annReport, Contains(Field(&voice::VolumeInfo::uid, 0)));
    const auto& annSelf = *std::ranges::find(annReport, 0u, &voice::VolumeInfo::uid);
    EXPECT_TRUE(annSelf.vad);
    const auto& benSelf = *std::ranges::find(benReport, 0u, &voice::VolumeInfo::uid);
    EXPECT_FALSE(benSelf.vad) << "a microphone that does not publish is closed";
    const auto heard = std::ranges::find(benReport, ANN, &voice::VolumeInfo::uid);
    ASSERT_NE(heard, benReport.end());
    EXPECT_GT(heard->volume, 50);
    EXPECT_EQ(heard->channelId, CHANNEL);
}

TEST_F(VoiceRelayTest, TheRelayAdmitsOnlyATokenForThatChannelAndUser) {
    Scope scope;
    // In turn: a token for another channel, one for another user, one issued with -1 as its last
    // argument, and one put together by hand that begins with Ann's uid.
    for (const auto& [token, uid] :
         {std::pair{sandbox.IssueVoiceToken("team2", ANN), ANN}, std::pair{sandbox.IssueVoiceToken(CHANNEL, BEN), BEN},
          std::pair{sandbox.IssueVoiceToken(CHANNEL, ANN, -1), ANN},
          std::pair{std::to_string(ANN) + ".99999999999.0badc0ffee", ANN}}) {
        SCOPED_TRACE(token);
        auto channel = ann->CreateChannel(CHANNEL);
        bool refused = false;
        channel->refused.Add(&scope, [&] { refused = true; });
        // A token of another user is not even sent.
        if (channel->Join(token, "", ANN, {}) != voice::OK) continue;
        EXPECT_TRUE(WaitFor([&] { return refused; }));
        EXPECT_FALSE(channel->IsJoined());
    }
    EXPECT_THAT(sandbox.VoiceMembers(CHANNEL), IsEmpty());
}

TEST_F(VoiceRelayTest, GarbageLostAndReorderedDatagramsDoNoHarm) {
    const auto benChannel = Join(*ben, BEN, false);
    // Ann's voice is sent by hand, in a scrambled order, with some lost and some that are not voice at all.
    asio::io_context context;
    // Port 0 lets the system choose a free one. The join and the audio must leave from this same
    // socket, because the audio datagrams below carry neither uid nor token to tell who sent them.
    asio::ip::udp::socket raw(context, asio::ip::udp::endpoint(asio::ip::udp::v4(), 0));
    const asio::ip::udp::endpoint relay(asio::ip::make_address("127.0.0.1"), sandbox.VoicePort());
    const auto send = [&](const std::string& bytes) { raw.send_to(asio::buffer(bytes), relay); };
    send(VoiceDatagram{.kind = VoiceDatagram::Kind::Join,
                       .uid = ANN,
                       .appId = sandbox.VoiceAppId(),
                       .channel = CHANNEL,
                       .token = sandbox.IssueVoiceToken(CHANNEL, ANN)}
             .Encode());
    std::array<char, 64> answer;
    // Blocks until the relay has answered, so no audio goes out before Ann is admitted.
    raw.receive(asio::buffer(answer));  // joined
    ASSERT_TRUE(WaitFor([&] { return sandbox.VoiceMembers(CHANNEL).size() == 2; }));

    ToneMicrophone tone(440);
    // One encoder serves all 40 frames, as Opus carries state from one frame to the next. At 0.02
    // seconds each they make 0.8 seconds of tone.
    auto encoder = std::make_unique<voice::OpusEncoderHandle>();
    std::vector<std::string> packets;
    for (int frame = 0; frame < 40; ++frame) {
        std::vector<std::int16_t> samples;
        tone.Read(samples, 0.02f);
        packets.push_back(encoder->Encode(samples));
    }
    // Swapped pairs, every seventh lost, the fifth sent twice, and garbage between.
    std::vector<std::uint16_t> order;
    // Gives 1, 0, 3, 2, 5, 4 and so on. The extra 5 then lands behind the 4, and erasing 6, 13,
    // 20, 27 and 34 leaves 40 + 1 - 5 = 36 entries. The number of packets must be even for `at +
    // 1` to stay in range.
    for (std::uint16_t at = 0; at < packets.size(); at += 2) order.insert(order.end(), {std::uint16_t(at + 1), at});
    order.insert(order.begin() + 6, 5);
    std::erase_if(order, [](std::uint16_t at) { return at % 7 == 6; });
    for (const auto at : order) {
        // Sequences that wrap past 16 bits on the way.
        const auto sequence = static_cast<std::uint16_t>(at + 65520);
        send(VoiceDatagram{.kind = VoiceDatagram::Kind::Audio, .sequence = sequence, .audio = packets[at]}.Encode());
        // Goes out second under a number already used, so bytes that cannot be decoded must not
        // spoil the good packet.
        send(VoiceDatagram{.kind = VoiceDatagram::Kind::Audio, .sequence = sequence, .audio = "not opus"}.Encode());
        // The length is given because the text holds a zero byte, at which the string would
        // otherwise end.
        send(std::string("\x06\x00", 2));
    }
    send(std::string(VoiceDatagram::MAX_BYTES + 100, '\x06'));
    // The relay passes on whatever has the form of a voice datagram, and the decoder has to cope.
    ASSERT_TRUE(WaitFor([&] { return ben->VoiceReceived() >= static_cast<int>(2 * order.size()) - 1; }))
        << ben->VoiceReceived() << " of " << 2 * order.size();
    // Shorter than the 0.8 seconds of tone encoded above, so playback is still within the voice
    // when it is measured.
    Advance(0.5f);
    EXPECT_GT(BenHears().Strength(440, 0.3f), HEARD);
}

}  // namespace
}  // namespace vantoro
