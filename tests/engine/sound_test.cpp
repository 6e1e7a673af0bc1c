/*
 * Checks that WAV sounds are decoded and that playing is recorded, using one built-in file as the
 * source of both good and damaged bytes. Damaged variants are made by overwriting fields of its
 * 44-byte header or cutting it short, and all of them must be refused with the file's name. A
 * second fixture plays through an engine with a window.
 */
#include "engine/audio/sound.h"

#include "engine/io/built_in.h"
#include "support/engine_test.h"

namespace vantoro {
namespace {

using namespace std::string_literals;

constexpr char CHIME[] = "sounds/mask_open.wav";

using SoundTest = EngineTest;

TEST_F(SoundTest, TheChimeIsBuiltInAndPlayingIsNoted) {
    const auto chime = builtin::Load<Sound>(CHIME);
    ASSERT_TRUE(chime);
    EXPECT_FLOAT_EQ(chime->Seconds(), 0.7f);
    PlaySound(chime);
    // Playing no sound is allowed and leaves no entry in the list.
    PlaySound(nullptr);
    EXPECT_THAT(PlayedSounds(), ElementsAre(CHIME));
}

TEST_F(SoundTest, UnknownChunksAreSkippedAndDamageNamesTheFile) {
    const auto wav = builtin::Read(CHIME).value();
    // Offset 12 is just after "WAVE", where the first chunk begins. The inserted chunk claims 3
    // bytes and has a fourth as padding, so a reader that skips exactly 3 would lose its place.
    EXPECT_EQ(Sound("a.wav", Bytes(wav).insert(12, "LIST\3\0\0\0abc\0"s)).samples, wav.substr(44));

    // Patches a fresh copy, so the damages do not add up. Values with a zero byte need the s
    // suffix, without which the literal would end at the zero.
    const auto with = [&](std::size_t at, const Bytes& bytes) { return Bytes(wav).replace(at, bytes.size(), bytes); };
    const std::map<std::string, Bytes> damaged{{"empty", ""},
                                               {"cut in the format", wav.substr(0, 30)},
                                               {"cut in the samples", wav.substr(0, 1000)},
                                               {"endless chunk", with(16, "\xff\xff\xff\xff")},
                                               {"floats", with(20, "\3")},
                                               {"no channels", with(22, "\0"s)},
                                               {"no rate", with(24, "\0\0"s)},
                                               {"8 bits", with(34, "\x08")},
                                               {"half a sample", with(40, "\1\0"s)}};
    for (const auto& entry : damaged) {
        EXPECT_THAT([&] { DecodeAsset("a.wav", entry.second); }, ThrowsMessage<AssetError>(StartsWith("a.wav: ")))
            << entry.first;
    }
}

struct SoundWindowTest : EngineTest {
    SoundWindowTest() : EngineTest(Mode::Window) {}
};

TEST_F(SoundWindowTest, PlayingAndQuittingLogNoErrorWithOrWithoutAnAudioDevice) {
    PlaySound(builtin::Load<Sound>(CHIME));
    // Two frames are far shorter than the chime's 0.7 seconds, so the engine ends while it is
    // playing.
    Frames(2);
}

}  // namespace
}  // namespace vantoro
