/*
 * Takes the team voice channel through joining, leaving, refused tokens and muting, while the test
 * itself plays the game server. A join sends a token request, which the test picks up with
 * NextRequest and answers with Reply; the outcome then lands in `joined` or `failed` through the
 * callbacks that Join hands over. Retry pauses are stepped through with Advance. The microphone
 * choice is checked both on the component and in the key-value store under "MicOpen", which one
 * test fills before it joins.
 */
#include "session/voice/voice_component.h"

#include "engine/device/activity.h"
#include "framework/core/kv_component.h"
#include "framework/core/settings.h"
#include "framework/core/timer_mgr.h"
#include "session/account/account_manager.h"
#include "support/connected_test.h"
#include "support/test_audio.h"

namespace vantoro {
namespace {

constexpr std::uint32_t OWN_VOICE_ID = 1001;
constexpr char ROOM[] = "team7";

/// The voice component on a scripted game server, with a relay address where nothing answers: a channel is made, and
/// stays joining.
class VoiceComponentTest : public ConnectedTest {
protected:
    VoiceComponentTest() {
        // Settings and account are filled in before InitSDK runs, so whatever it reads of them is
        // already in place.
        Settings::Instance().voiceAppId = std::string(32, 'a');
        Settings::Instance().voiceRelay = "127.0.0.1:9";
        AccountManager::Instance().AccountInfo.set_uid(UID);
        AccountManager::Instance().AccountInfo.set_voiceid(OWN_VOICE_ID);
        Root().InitSDK();
    }

    VoiceComponent& Voice() { return *Root().Voice; }

    void Join(const std::string& room = ROOM) {
        // Both callbacks append instead of overwriting, so a test can tell a result that came once
        // from one that came twice.
        Voice().JoinTeamVoiceRoom(room, {&scope, [this](const std::string& id) { joined.push_back(id); }},
                                  {&scope, [this](const std::string& why) { failed.push_back(why); }});
    }

    static msg::MsgAgoraTokenResp Token(const std::string& room = ROOM) {
        msg::MsgAgoraTokenResp reply;
        reply.set_roomid(room);
        // The token begins with the own voice id: "1001.99999999999.feed".
        reply.set_agoratoken(std::to_string(OWN_VOICE_ID) + ".99999999999.feed");
        return reply;
    }

    TestAudio audio;
    Scope scope;
    std::vector<std::string> joined, failed;
};

TEST_F(VoiceComponentTest, AJoinAsksForATokenInTheOwnVoiceIdAndOpensTheChannelWithIt) {
    Join();
    const auto request = NextRequest<msg::MsgAgoraTokenReq>();
    EXPECT_EQ(request.roomid(), ROOM);
    // The request identifies the user by the voice id 1001 written as text, not by the account UID
    // that the constructor sets beside it.
    EXPECT_EQ(request.req().uid(), "1001");
    Reply(request, Token());
    EXPECT_THAT(joined, ElementsAre(ROOM));
    EXPECT_TRUE(Voice().IsInTeamVoiceRoom());
    EXPECT_TRUE(Voice().GetLocalAudioStreamIsPush());

    // One channel of a kind at a time.
    Join("team8");
    // The second join is refused locally: Join ran twice, but the server still saw one token
    // request.
    EXPECT_THAT(failed, ElementsAre("team channel is exist!"));
    EXPECT_THAT(peer.Received<msg::MsgAgoraTokenReq>(), SizeIs(1));
}

TEST_F(VoiceComponentTest, ATokenThatComesAfterTheExitOpensNothing) {
    // The second pass joins on the same component, so it also needs the first exit to have freed
    // the room; otherwise there would be no new request to pick up.
    for (const bool withCallbacks : {false, true}) {
        SCOPED_TRACE(withCallbacks);
        Join();
        const auto request = NextRequest<msg::MsgAgoraTokenReq>();
        std::vector<std::string> exitFailures;
        if (withCallbacks) {
            Voice().ExitTeamVoiceRoom({}, {&scope, [&](const std::string& why) { exitFailures.push_back(why); }});
            // An exit before the channel is open reports a failure, yet it must still call off the
            // pending join, as the late token below shows.
            EXPECT_THAT(exitFailures, ElementsAre("team channel is nonentity"));
        } else {
            Voice().ExitTeamVoiceRoom();
        }
        Reply(request, Token());
        EXPECT_FALSE(Voice().IsInTeamVoiceRoom());
        EXPECT_THAT(joined, IsEmpty());
        EXPECT_FALSE(audio.made[0].microphone->isOpen);
    }
}

TEST_F(VoiceComponentTest, ARefusedTokenIsAskedForAFewTimesAfterAPauseToldOnceThenTheJoinFails) {
    Join();
    // Runs TOKEN_RETRIES + 1 times, for the first request and each retry. In the first round the
    // count must still be 1 after half the pause; the second half completes the pause and lets the
    // next request out.
    for (int refusal = 0; refusal <= VoiceComponent::TOKEN_RETRIES; ++refusal) {
        Reply(NextRequest<msg::MsgAgoraTokenReq>(), msg::MsgAgoraTokenResp(), 4403);
        Advance(VoiceComponent::TOKEN_RETRY_SECONDS / 2);
        EXPECT_THAT(peer.Received<msg::MsgAgoraTokenReq>(), SizeIs(refusal + 1)) << "not at once";
        Advance(VoiceComponent::TOKEN_RETRY_SECONDS / 2);
    }
    // Three further pauses show that the asking has stopped. `failed` then holds a single entry,
    // not one for each refusal.
    Advance(3 * VoiceComponent::TOKEN_RETRY_SECONDS);
    EXPECT_THAT(peer.Received<msg::MsgAgoraTokenReq>(), SizeIs(VoiceComponent::TOKEN_RETRIES + 1));
    EXPECT_THAT(failed, ElementsAre("get token fail! code : 4403"));
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("获取Token失败")));

    // Nothing is left behind that would hold up the next join.
    Join();
    Reply(NextRequest<msg::MsgAgoraTokenReq>(), Token());
    EXPECT_THAT(joined, ElementsAre(ROOM));
}

TEST_F(VoiceComponentTest, ARetryEndsWithTheRoom) {
    Join();
    Reply(NextRequest<msg::MsgAgoraTokenReq>(), msg::MsgAgoraTokenResp(), 4403);
    (void)log.TakeErrors();
    // The refusal has left a retry waiting. Two full pauses follow the exit, so a retry that
    // outlived the room would raise the count to 2.
    Voice().ExitTeamVoiceRoom();
    Advance(2 * VoiceComponent::TOKEN_RETRY_SECONDS);
    EXPECT_THAT(peer.Received<msg::MsgAgoraTokenReq>(), SizeIs(1));
}

TEST_F(VoiceComponentTest, AMuteThatIsNotTakenChangesNothing) {
    Join();
    Reply(NextRequest<msg::MsgAgoraTokenReq>(), Token());
    ASSERT_TRUE(Voice().GetLocalAudioStreamIsPush());

    Engine::Use<Activity>().SetAnswer("getMicStatus", "2");
    // The second argument asks for silence: true stops the stream and stores 0, as the successful
    // call at the end of this test shows.
    EXPECT_FALSE(Voice().SetLocalAudioStream(VoiceComponent::VoiceRoomType::Team, true));
    Engine::Use<Activity>().SetAnswer("getMicStatus", "1");
    EXPECT_TRUE(Voice().GetLocalAudioStreamIsPush()) << "the microphone is still live, and shown so";
    // The fallback is 1, so this holds whether 1 or nothing is stored; it rules out a 0 left by
    // the failed mute.
    EXPECT_EQ(Root().KV->GetInt("MicOpen", 1), 1);

    EXPECT_FALSE(Voice().SetLocalAudioStream(VoiceComponent::VoiceRoomType::PicMic, true)) << "no such channel";
    EXPECT_FALSE(Voice().SetLocalAudioStream(VoiceComponent::VoiceRoomType::Range, true));
    EXPECT_TRUE(Voice().GetLocalAudioStreamIsPush());

    EXPECT_TRUE(Voice().SetLocalAudioStream(VoiceComponent::VoiceRoomType::Team, true));
    EXPECT_FALSE(Voice().GetLocalAudioStreamIsPush());
    // With a fallback of 1, a 0 can only come from a stored value.
    EXPECT_EQ(Root().KV->GetInt("MicOpen", 1), 0);
}

TEST_F(VoiceComponentTest, AMutedUserJoinsMuted) {
    // This is the value a successful mute stores, so the join starts from an earlier choice to be
    // silent.
    Root().KV->SetInt("MicOpen", 0);
    Join();
    Reply(NextRequest<msg::MsgAgoraTokenReq>(), Token());
    EXPECT_THAT(joined, ElementsAre(ROOM));
    EXPECT_FALSE(Voice().GetLocalAudioStreamIsPush());
}

}  // namespace
}  // namespace vantoro
