#pragma once

#include <memory>
#include <string>

#include "engine/audio/voice_engine.h"
#include "sandbox/sandbox.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_tool.h"
#include "session/voice/voice_component.h"
#include "support/client_test.h"
#include "support/test_audio.h"
#include "support/travel.h"
#include "world/space_fixture.h"

namespace vantoro {

/// Of a tone of `ToneMicrophone::AMPLITUDE` that has come through.
inline constexpr double HEARD = 2000, UNHEARD = 200;

/// Ann's client in the real spaces of a sandbox with its voice relay. Her microphone hears a tone of 440 Hz and her
/// loudspeaker is a recorder. Another user may speak to her through a voice engine of the test's own, whose
/// microphone hears 660 Hz. She has not signed in yet.
class VoiceSpaceTest : public ClientTest {
protected:
    VoiceSpaceTest() : ClientTest(Content::Real, Mode::Headless, Start::ByTheTest) {
        SceneFsmComponent::MakeStates = RealSpaceStates;
        audio.NextTone(440);  // Ann's
        audio.NextTone(660);  // the other's
        Launch();
        CopyBundles();
        StartResources();
        StartVoiceOn(server, scope);
    }

    /// Once the server has answered her handshake, she goes there; what building the space logs is taken.
    void Enter(const std::shared_ptr<bool>& welcomed, const std::string& space) {
        EXPECT_TRUE(WaitFor([&] { return *welcomed; }));
        SceneStateTool::MsgEnterScenceReq(space);
        EXPECT_TRUE(AwaitArrival(space));
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, SpaceContentNote());
    }

    /// Game time, each frame waiting until the relay has passed on what each side sent, as a network without delay
    /// would. Once `otherChannel` is gone, only what Ann sends is waited for.
    void Talk(float seconds) {
        const auto& anns = *Root().Voice->Engine();
        const int annSent = anns.VoiceSent(), otherSent = otherEngine->VoiceSent();
        const int annHeard = anns.VoiceReceived(), otherHeard = otherEngine->VoiceReceived();
        for (float spent = 0; spent < seconds; spent += FRAME_SECONDS) {
            Frames();
            ASSERT_TRUE(WaitFor([&] {
                return otherEngine->VoiceReceived() - otherHeard >= anns.VoiceSent() - annSent &&
                       (!otherChannel || anns.VoiceReceived() - annHeard >= otherEngine->VoiceSent() - otherSent);
            }));
        }
    }

    Recorder& AnnHears() { return *audio.made[0].recorder; }
    Recorder& OtherHears() { return *audio.made[1].recorder; }

    TestAudio audio;
    sandbox::Sandbox server{{.stateDir = folder / "sandbox", .residents = 0}};
    Scope scope;
    std::unique_ptr<voice::VoiceEngine> otherEngine;
    std::unique_ptr<voice::VoiceChannel> otherChannel;
};

}  // namespace vantoro
