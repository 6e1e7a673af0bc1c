/*
 * Checks the small voice and chat room that forms when two avatars stop beside each other, seen
 * from Ann's real client with Ben as a bare client of the same sandbox. The fixture brings both
 * into Ann's home; FormRoom then releases the joystick and keeps the room's id, on which the voice
 * helper and the chat messages rely. The tests follow the room from there: who hears whom, which
 * lines are shown, what the portraits open, and what the microphone button shows. Events on Ann's
 * side are fired directly or tapped on the screen, and Ben's go through the server, so the tests
 * wait for their effect.
 */
#include "engine/audio/voice_engine.h"
#include "engine/ui/joystick.h"
#include "framework/core/conversions.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/kv_component.h"
#include "sandbox/sandbox_test.h"
#include "session/account/friend_manager.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_tool.h"
#include "session/voice/voice_component.h"
#include "support/test_audio.h"
#include "support/travel.h"
#include "world/components/game_joystick.h"
#include "world/components/player_room_com.h"
#include "world/screens/chat_panel.h"
#include "world/screens/member_portrait_info.h"
#include "world/voice_fixture.h"

namespace vantoro {
namespace {

constexpr char ANN[] = "ann";
constexpr char BEN[] = "ben";
/// Ann's home, to which Ben comes.
constexpr char ANN_HOME[] = "201-01-ann";

/// Ann's client at home, where Ben, a bare client of the game server with the other voice engine, stands beside
/// her.
class TeamRoomTest : public VoiceSpaceTest {
protected:
    TeamRoomTest() {
        msg::basePlayer ann;
        ann.set_uid(ANN);
        ann.set_nickname("小安");
        server.IssuePassport(ann);  // known from now on, with her name
        Enter(ShakeHands(server, ANN, scope), ANN_HOME);

        BenArrives();
        // Ben's avatar reaches her client by a push after he has entered, and the tests that stop
        // beside him need it to be there.
        EXPECT_TRUE(WaitFor([&] { return Root().EcsWorld->GetEntityByNetID(BEN) != nullptr; }));
        joystick = GameJoystick::Init()->Joystick.Get();
        Frames();
    }

    void BenArrives() {
        msg::basePlayer profile;
        profile.set_uid(BEN);
        profile.set_nickname("小贝");
        msg::MsgConnectReq handshake;
        handshake.set_sign(server.IssuePassport(profile));
        const auto connected = ben.AskPast<msg::MsgConnectResp>(handshake);
        // The server's number for Ben in voice channels, which BenJoinsVoice has to give along
        // with the token.
        benVoiceId = static_cast<std::uint32_t>(connected.player().voiceid());
        msg::MsgEnterScenceReq enter;
        enter.set_forward(ANN_HOME);
        ben.AskPast<msg::MsgEnterScenceResp>(enter);
        ben.AskPast<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq());
    }

    PlayerRoomCom& AnnsRoom() { return *Root().EcsWorld->GetPlayerEntity()->GetComponent<PlayerRoomCom>(); }

    /// Ann stops beside Ben, and both are put into one room.
    void FormRoom() {
        // The end of a joystick move is what makes the client ask for a room, so no real walk is
        // needed.
        joystick->moveEnded();
        ASSERT_TRUE(WaitFor([&] { return AnnsRoom().TeamRoomMemberPool.size() == 2; }));
        // Kept apart from the component, so that a test can still ask the server about the room
        // after Ann's client has cleared its own id.
        roomId = AnnsRoom().teamRoomID;
        EXPECT_THAT(server.RoomOf(BEN), UnorderedElementsAre(ANN, BEN));
        EXPECT_EQ(AnnsRoom().TeamRoomMemberPool.back().Uid, ANN) << "the own entry is last";
    }

    /// Ben joins the room's channel with a token that the server gives him.
    void BenJoinsVoice() {
        // Needs FormRoom to have run, since the token is for the room's id. The wait at the end
        // covers both sides, so that a test may let them talk right after it.
        msg::MsgAgoraTokenReq request;
        request.set_roomid(roomId);
        const auto token = ben.AskPast<msg::MsgAgoraTokenResp>(request);
        ASSERT_EQ(token.codemsg().code(), 200);
        otherEngine = voice::VoiceEngine::Create(server.VoiceAppId(), "127.0.0.1", server.VoicePort());
        otherChannel = otherEngine->CreateChannel(roomId);
        ASSERT_EQ(otherChannel->Join(token.agoratoken(), "", benVoiceId, {.publishLocalAudio = true}), voice::OK);
        ASSERT_TRUE(WaitFor([&] {
            return otherChannel->IsJoined() && AnnsRoom().teamVoiceRoomState == PlayerRoomCom::VoiceRoomState::Joined;
        }));
    }

    /// The room is formed and Ann has joined its voice, as the overlay shows.
    void JoinRoomVoice() {
        FormRoom();
        ASSERT_TRUE(WaitFor([&] {
            // Frames are run between the looks, so that the overlay keeps up with the state while
            // the join goes on.
            return AnnsRoom().teamVoiceRoomState == PlayerRoomCom::VoiceRoomState::Joined || (Frames(), false);
        }));
        Frames();
    }
    std::string MicIcon() const { return user.Find("voiceButton").Get<std::string>("icon"); }

    PlayerRoomCom::MemberVoiceState StateOf(const std::string& uid) {
        const auto& pool = AnnsRoom().TeamRoomMemberPool;
        // The result of the search is used unchecked, so the uid has to be a member at that
        // moment.
        return std::ranges::find(pool, uid, &PlayerRoomCom::TeamRoomMember::Uid)->MemberState;
    }

    // The sandbox belongs to the base class and is therefore already running when this member
    // connects to its port.
    sandbox::GameClient ben{server.GamePort()};
    std::uint32_t benVoiceId = 0;
    ui::Joystick* joystick = nullptr;
    std::string roomId;
};

TEST_F(TeamRoomTest, StoppingBesideAnotherFormsARoomWhoseVoiceTheOtherHears) {
    FormRoom();
    BenJoinsVoice();
    Talk(0.7f);
    EXPECT_GT(OtherHears().Strength(440), HEARD);
    EXPECT_GT(AnnHears().Strength(660), HEARD);
    EXPECT_EQ(StateOf(BEN), PlayerRoomCom::MemberVoiceState::Talking) << "Ben's speaking ring";
    EXPECT_EQ(StateOf(ANN), PlayerRoomCom::MemberVoiceState::Talking);

    // The flag means muted: true stops the sending, and false, further down, starts it again.
    ASSERT_TRUE(Root().Voice->SetLocalAudioStream(VoiceComponent::VoiceRoomType::Team, true));
    Talk(0.5f);
    EXPECT_LT(OtherHears().Strength(440), UNHEARD) << "not after a mute";
    EXPECT_FALSE(Root().Voice->GetLocalAudioStreamIsPush());
    EXPECT_EQ(StateOf(ANN), PlayerRoomCom::MemberVoiceState::DoNothing);
    ASSERT_TRUE(Root().Voice->SetLocalAudioStream(VoiceComponent::VoiceRoomType::Team, false));
    Talk(0.5f);
    EXPECT_GT(OtherHears().Strength(440), HEARD);

    // Ben walks off: the room of one that is left is dissolved, and Ann leaves its voice.
    msg::MsgRoomDisconnectReq leave;
    // Ben leaves by a request of his own, so Ann's client learns of the end only from the server
    // and has to tidy up its room and voice by itself.
    ASSERT_EQ(ben.AskPast<msg::MsgRoomDisconnectResp>(leave).codemsg().code(), 200);
    ASSERT_TRUE(WaitFor([&] { return AnnsRoom().TeamRoomMemberPool.empty(); }));
    EXPECT_TRUE(AnnsRoom().teamRoomID.empty());
    EXPECT_FALSE(Root().Voice->IsInTeamVoiceRoom());
    otherChannel.reset();
    Talk(0.5f);
    EXPECT_LT(AnnHears().Strength(660), UNHEARD) << "not after leaving";
    EXPECT_FALSE(audio.made[0].microphone->isOpen) << "no microphone outside a room";
}

TEST_F(TeamRoomTest, TwoWhoStopBesideEachOtherAtOnceShareOneRoomAndItsVoice) {
    // Ben stops first; Ann's client asks too before it has read the push of his room.
    const Vec3 benAt = Root().EcsWorld->GetEntityByNetID(BEN)->GetSceneObject().Position();
    // The server gets the position as integers, and the world's z goes into the second coordinate.
    msg::MsgRoomConnectReq request;
    request.set_posx(DataMapper::MapPos2Int(benAt.x));
    request.set_posy(DataMapper::MapPos2Int(benAt.z));
    ASSERT_EQ(ben.AskPast<msg::MsgRoomConnectResp>(request).codemsg().code(), 200);
    // Ben's reply has been read, so his room exists on the server, but Ann's client has not been
    // run since. Waiting for anything on her side before this line would let her read the push
    // first, and the overlap would be lost.
    joystick->moveEnded();

    ASSERT_TRUE(WaitFor(
        [&] { return AnnsRoom().teamVoiceRoomState == PlayerRoomCom::VoiceRoomState::Joined || (Frames(), false); }));
    roomId = AnnsRoom().teamRoomID;
    EXPECT_THAT(server.RoomOf(ANN), UnorderedElementsAre(ANN, BEN));
    // The membership alone could match in two separate rooms, so both users are looked up and the
    // results compared.
    EXPECT_EQ(server.RoomOf(ANN), server.RoomOf(BEN));
    // The count is one because Ben is in the room but joins its voice only further down.
    EXPECT_TRUE(WaitFor([&] { return server.VoiceMembers(roomId).size() == 1; })) << "Ann is in its channel";
    Advance(1);
    EXPECT_THAT(log.TakeErrors(), IsEmpty()) << "no second room, and no refused token";
    BenJoinsVoice();
    Talk(0.7f);
    EXPECT_GT(OtherHears().Strength(440), HEARD);
}

TEST_F(TeamRoomTest, ChatLinesGoToTheOtherMemberAndAreNotEchoed) {
    FormRoom();
    Root().Event->FireNow(SendMsgCommand{.content = "你好呀", .msgId = "ann-1"});
    const auto heard = ben.NextPast<msg::MsgTalkInRoomPush>();
    EXPECT_EQ(heard.uid(), ANN);
    EXPECT_EQ(heard.content(), "你好呀");
    // The line is in the queue from the moment it is sent, and its state turns to Done once the
    // server has answered.
    ASSERT_TRUE(WaitFor(
        [&] { return AnnsRoom().TeamRoomMsgQueue.back().State == PlayerRoomCom::RoomMessage::MsgState::Done; }));
    ASSERT_EQ(AnnsRoom().TeamRoomMsgQueue.size(), 1u) << "her own line is not pushed back";
    EXPECT_TRUE(AnnsRoom().TeamRoomMsgQueue.front().IsMySelf);

    msg::MsgTalkInRoomReq line;
    line.set_roomid(roomId);
    line.set_content("嗨");
    line.set_msgid("ben-1");
    // The reply carries the sender's own message id back, which is how a client can tell which of
    // its lines was taken.
    EXPECT_EQ(ben.AskPast<msg::MsgTalkInRoomResp>(line).msgid(), "ben-1");
    ASSERT_TRUE(WaitFor([&] { return AnnsRoom().TeamRoomMsgQueue.size() == 2; }));
    EXPECT_EQ(AnnsRoom().TeamRoomMsgQueue.back().NickName, "小贝");
    EXPECT_FALSE(AnnsRoom().TeamRoomMsgQueue.back().IsMySelf);

    // Outside the room no line is taken.
    line.set_roomid("team99");
    EXPECT_EQ(ben.AskPast<msg::MsgTalkInRoomResp>(line).codemsg().code(), 4403);
}

TEST_F(TeamRoomTest, LeavingWhileTheTokenIsAwaitedOpensNoMicrophone) {
    FormRoom();
    // The room ends before its token has come back.
    Root().Event->FireNow(ClearTeamRoomInfoCommand{});
    // The token's reply comes meanwhile, and is dropped.
    Advance(0.5f);
    EXPECT_FALSE(Root().Voice->IsInTeamVoiceRoom());
    EXPECT_FALSE(audio.made[0].microphone->isOpen);
    // The server is asked with the id that FormRoom has kept, since Ann's client no longer has
    // one.
    EXPECT_THAT(server.VoiceMembers(roomId), IsEmpty());
}

TEST_F(TeamRoomTest, ARefusedTokenIsAskedForAgainAfterAPauseAndToldOnce) {
    // The refusal is set before the room forms, so that it meets the first token request. It holds
    // for one reply, and the repeated request succeeds.
    server.ForceStatus<msg::MsgAgoraTokenResp>({4403, "不能加入语音哦"});
    FormRoom();
    ASSERT_TRUE(WaitFor([&] { return !Toasts().empty(); }));
    EXPECT_THAT(Toasts(), ElementsAre("不能加入语音哦"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("获取Token失败")));
    // During the pause the join counts as still under way, which is why the second attempt needs
    // no new stop beside Ben.
    EXPECT_EQ(AnnsRoom().teamVoiceRoomState, PlayerRoomCom::VoiceRoomState::Joining);

    Advance(VoiceComponent::TOKEN_RETRY_SECONDS);
    ASSERT_TRUE(WaitFor([&] { return AnnsRoom().teamVoiceRoomState == PlayerRoomCom::VoiceRoomState::Joined; }));
    EXPECT_TRUE(Root().Voice->IsInTeamVoiceRoom());
    EXPECT_TRUE(WaitFor([&] { return server.VoiceMembers(roomId).size() == 1; }));
}

TEST_F(TeamRoomTest, TheOverlayShowsTheMembersAndEachLineOnceWhenTheChatBarOpens) {
    FormRoom();
    Frames();
    EXPECT_TRUE(user.Sees("memberBar"));
    const auto portraits = user.Find("memberPortraitPool").Children();
    ASSERT_EQ(portraits.size(), 2u);
    EXPECT_EQ(portraits.back().Find<ui::Text>("memberName").GetText(), "小安") << "the own portrait stays last";

    // A line while the bar is closed only marks the chat button; words are shown as written.
    const std::string line = "<b>嗨</b> 😀";
    msg::MsgTalkInRoomReq request;
    request.set_roomid(roomId);
    request.set_content(line);
    request.set_msgid("ben-1");
    ben.AskPast<msg::MsgTalkInRoomResp>(request);
    ASSERT_TRUE(WaitFor([&] { return AnnsRoom().TeamRoomMsgQueue.size() == 1 || (Frames(), false); }));
    Frames();
    EXPECT_TRUE(user.Sees("msgPrompt"));
    EXPECT_FALSE(user.Sees(line));

    user.Tap("chatButton");
    EXPECT_TRUE(user.Sees(line));
    EXPECT_FALSE(user.Sees("msgPrompt"));
    user.Tap("closeChatMsgBut");
    EXPECT_FALSE(user.Sees(line));
    user.Tap("chatButton");
    // The count is over the texts on the screen, so a line added a second time by the reopening
    // would make it two.
    EXPECT_EQ(std::ranges::count(user.Texts(), line), 1) << "reopening shows each line once";

    // Tapping a portrait closes the bar.
    user.Find("memberPortraitPool").Size();  // lays the row out
    user.TapAt(portraits.front().Find("profileBut").ScreenPosition());
    EXPECT_FALSE(user.Sees("chatMsgBar"));
}

TEST_F(TeamRoomTest, APortraitOpensAFriendsCardOrTheBarThatAppliesAndAnApplicationTheAnswer) {
    FormRoom();
    Frames();
    const auto portraits = user.Find("memberPortraitPool").Children();
    // The portraits are told apart by index: Ben is 0 and Ann 1, because the own entry stays last.
    // The row is laid out first, as the position of the button would otherwise be out of date.
    const auto tapPortrait = [&](std::size_t index) {
        user.Find("memberPortraitPool").Size();  // lays the row out
        user.TapAt(portraits[index].Find("profileBut").ScreenPosition());
    };
    // The card alone, and the bar with a card of its own; each names its member, or nobody while closed.
    const auto mount = user.Find("memberInfoMountPoint").Children();
    ASSERT_EQ(mount.size(), 2u);
    // A closed card gives an empty name, so one comparison checks both whether it is open and whom
    // it shows.
    const auto nameOn = [](const ui::Item& card) {
        return card.IsActive() ? card.Find<ui::Text>("playerName/name").GetText() : "";
    };
    const auto card = [&] { return nameOn(mount[0]); };
    // The bar holds its card one level deeper, under its mount, and that card is read only while
    // the bar itself is open.
    const auto bar = [&] { return mount[1].IsActive() ? nameOn(mount[1].Find("mount").Children().at(0)) : ""; };

    user.Tap("chatButton");
    tapPortrait(0);  // Ben, no friend yet
    EXPECT_FALSE(user.Sees("chatMsgBar"));
    EXPECT_TRUE(user.Sees("sendApply"));
    EXPECT_EQ(bar(), "小贝");
    EXPECT_EQ(card(), "");
    tapPortrait(0);
    EXPECT_EQ(bar(), "") << "a second tap closes the bar";
    tapPortrait(1);  // her own
    EXPECT_EQ(card(), "小安");
    EXPECT_EQ(bar(), "");

    tapPortrait(0);
    EXPECT_EQ(card(), "");
    user.Tap("sendApply");
    // The push is awaited on Ben's side, which shows that the tap has gone through the server and
    // has not only closed the bar.
    const auto application = ben.NextPast<msg::MsgFollowUPush>();
    EXPECT_EQ(application.originid(), ANN);
    EXPECT_EQ(bar(), "") << "sending closes the bar at once";

    // Ben applies too while his bar is open; the application shows its answer and is not lost.
    tapPortrait(0);
    msg::MsgFollowUReq back;
    back.set_targetid(ANN);
    ben.AskPast<msg::MsgFollowUResp>(back);
    ASSERT_TRUE(WaitFor([&] { return user.Sees("agreeApply") || (Frames(), false); }));
    // The row for applying gives way to the one for answering, while the bar stays open on the
    // same member.
    EXPECT_FALSE(user.Sees("addRow"));
    EXPECT_EQ(bar(), "小贝");
    user.Tap("agreeApply");
    EXPECT_EQ(bar(), "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("发送通过好友申请事件")));
    // The friendship is confirmed by the server after the tap. A portrait tapped sooner would
    // still be that of a stranger and open the bar.
    ASSERT_TRUE(WaitFor([&] { return Root().FriendManager->GetEntityIDIsMyFriend(BEN) || (Frames(), false); }));
    tapPortrait(0);
    EXPECT_EQ(card(), "小贝") << "a friend's portrait shows the card alone";
    EXPECT_EQ(bar(), "");
}

TEST_F(TeamRoomTest, ALineTypedIntoTheChatBarGoesToTheRoomAndShowsOnce) {
    FormRoom();
    Frames();
    user.Tap("chatButton");
    EXPECT_FALSE(user.Sees("sendButton"));
    user.Tap("inputField");
    // The send button is tied to the text: absent while the field is empty, there once something
    // is typed, and gone again after the sending.
    user.Type("你好");
    ASSERT_TRUE(user.Sees("sendButton"));
    user.Tap("sendButton");

    const auto heard = ben.NextPast<msg::MsgTalkInRoomPush>();
    EXPECT_EQ(heard.content(), "你好");
    ASSERT_TRUE(WaitFor([&] { return AnnsRoom().TeamRoomMsgQueue.size() == 1 || (Frames(), false); }));
    // The id is the sender's uid followed by thirteen digits, in the form of ann1700000000000.
    EXPECT_THAT(AnnsRoom().TeamRoomMsgQueue.front().MsgID, MatchesRegex("ann[0-9]{13}"));
    Frames();
    EXPECT_EQ(std::ranges::count(user.Texts(), "你好"), 1);
    EXPECT_FALSE(user.Sees("sendButton")) << "the input is emptied";
}

TEST_F(TeamRoomTest, TheMicrophoneFollowsTheStoredWishAndItsButton) {
    // Stored before the room forms, because the wish is applied when the voice is joined.
    Root().KV->SetInt(ChatPanel::MIC_OPEN_KEY, 0);
    JoinRoomVoice();
    EXPECT_EQ(MicIcon(), "mic_off");
    EXPECT_FALSE(Root().Voice->GetLocalAudioStreamIsPush());

    user.Tap("voiceButton");
    EXPECT_EQ(MicIcon(), "mic");
    EXPECT_TRUE(Root().Voice->GetLocalAudioStreamIsPush());
    // The test has stored 0 at its start, so the 1 read here was written by the tap.
    EXPECT_EQ(Root().KV->GetInt(ChatPanel::MIC_OPEN_KEY, 1), 1);
    user.Tap("voiceButton");
    EXPECT_EQ(MicIcon(), "mic_off");
    EXPECT_FALSE(Root().Voice->GetLocalAudioStreamIsPush());
}

TEST_F(TeamRoomTest, WithoutAMicrophoneTheButtonShowsItShut) {
    // Unplugged before the join, so that opening it fails at the first try and not in the middle
    // of a talk.
    audio.made[0].microphone->unplugged = true;
    JoinRoomVoice();
    EXPECT_EQ(MicIcon(), "mic_off");
    EXPECT_FALSE(Root().Voice->GetLocalAudioStreamIsPush());
    user.Tap("voiceButton");
    EXPECT_EQ(MicIcon(), "mic_off") << "a tap opens nothing";
    // The default of the read is 1, so this holds whether the wish was stored or not, and fails if
    // the tap has written a 0.
    EXPECT_EQ(Root().KV->GetInt(ChatPanel::MIC_OPEN_KEY, 1), 1) << "the wish is kept for a microphone to come";
}

TEST_F(TeamRoomTest, TheMemberBarMakesRoomForMoreMembers) {
    FormRoom();
    Frames();
    struct Row {
        std::size_t members;
        float background, chatX, voiceX, side, rowX, spacing;
        bool shrunk;
    };
    // Past six the bar keeps its width and the buttons their places.
    const Row rows[] = {{5, 1084, -105, -209, 72, 101, 60, true},
                        {6, 1084, -85, -169, 72, 89, 47.7f, true},
                        {7, 1084, -85, -169, 84, 246, 78, true},
                        {2, 861, -234, -360, 84, 246, 78, false}};
    // The overlay is handed a room of that many, as the chat system hands it the own avatar's on each step.
    auto& overlay = *user.Find("memberBar").Parent().GetComponent<ChatPanel>();
    // A room of its own, not the avatar's, so the numbers can be changed without the server or
    // Ann's real room taking part.
    PlayerRoomCom room;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.members);
        room.TeamRoomMemberPool.clear();
        // Counting from 1 leaves a place for Ann, who is added last: a row of 5 has guest1 to
        // guest4 and her.
        for (std::size_t index = 1; index < row.members; ++index) {
            room.TeamRoomMemberPool.push_back({"guest" + std::to_string(index), "客人"});
        }
        room.TeamRoomMemberPool.push_back({ANN, "小安"});
        overlay.OnUpdateMemberList(room);
        EXPECT_FLOAT_EQ(user.Find("memberBarBg").SizeDelta().x, row.background);
        EXPECT_FLOAT_EQ(user.Find("chatButton").AnchoredPosition().x, row.chatX);
        EXPECT_FLOAT_EQ(user.Find("voiceButton").AnchoredPosition().x, row.voiceX);
        EXPECT_FLOAT_EQ(user.Find("voiceButton").SizeDelta().x, row.side);
        EXPECT_FLOAT_EQ(user.Find("memberPortraitPool").AnchoredPosition().x, row.rowX);
        EXPECT_FLOAT_EQ(user.Find("memberPortraitPool").Get<float>("spacing"), row.spacing);
        const auto portraits = user.Find("memberPortraitPool").Children();
        ASSERT_EQ(portraits.size(), row.members);
        // The last portrait is Ann's own, so this also shows that the shrinking does not leave her
        // out.
        EXPECT_NEAR(portraits.back().Scale(), row.shrunk ? MemberPortraitInfo::scaleFactor : 1, 1e-4);
    }
}

TEST_F(TeamRoomTest, TheMicrophonePollFollowsWhatTheChannelPublishes) {
    JoinRoomVoice();
    auto& overlay = *user.Find("memberBar").Parent().GetComponent<ChatPanel>();
    auto& voice = *Root().Voice;
    ASSERT_EQ(MicIcon(), "mic");

    // The channel is muted through the voice component and not by the button, so the icon has no
    // way to know of it before the poll looks.
    voice.SetLocalAudioStream(VoiceComponent::VoiceRoomType::Team, true);
    Advance(4);
    EXPECT_EQ(MicIcon(), "mic") << "nothing follows the channel before the poll starts";
    overlay.UpdataVoiceButState();
    EXPECT_EQ(MicIcon(), "mic_off") << "the first look is at once";

    voice.SetLocalAudioStream(VoiceComponent::VoiceRoomType::Team, false);
    // The next look falls between 2 and 3.5 seconds after the first: at 2 the icon is still the
    // old one, and at 2 + 1.5 = 3.5 it has changed.
    Advance(2);
    EXPECT_EQ(MicIcon(), "mic_off");
    Advance(1.5f);
    EXPECT_EQ(MicIcon(), "mic");
}

}  // namespace
}  // namespace vantoro
