/*
 * Runs game clients against a sandbox server and checks what users learn about one another: who is
 * in a space, where they stand, what they do and when they go. A test usually brings users into
 * spaces through InSpace, acts with one client, and then reads what reached the others. Pushes
 * wait in a client's own queue until they are read, so the order in which users arrive, and the
 * drains between steps, decide what a later expectation sees. The later tests use the same round
 * trip to check spawn places, the residents' walks and the cost of a large crowd.
 */
#include <fstream>

#include <glm/common.hpp>
#include <google/protobuf/util/json_util.h>

#include "sandbox/sandbox_test.h"
#include "support/folders.h"

namespace vantoro::sandbox {
namespace {

// Shares the leading 102 with SQUARE. A user here therefore counts towards the same island, yet
// must not receive what is pushed in the square.
constexpr char COFFEE_SHOP[] = "102-03-03";

// Fits requests that have both a req header and a forward string. Req cannot be deduced from the
// arguments, so the caller names it. The mid is the serial that the reply's codemsg is expected to
// echo.
template <class Req>
Req Asking(const std::string& forward, int mid = 0) {
    Req request;
    request.mutable_req()->set_mid(mid);
    request.set_forward(forward);
    return request;
}

// The ground coordinate z travels in the field posy, in thousandths like the others. The casts cut
// off rather than round, so choose values whose float product comes out whole, as 3.08f does with
// 3080.
msg::easyPos Sample(float x, float z, float yaw) {
    msg::easyPos sample;
    sample.set_posx(static_cast<int>(x * 1000));
    sample.set_posy(static_cast<int>(z * 1000));
    sample.set_rotation(static_cast<int>(yaw * 1000));
    return sample;
}

// Leaves the origin unset. The tests expect the server to fill in the sender's uid before the
// block is passed on.
msg::simpleSyncBlock Block(int kind, int key, int value) {
    msg::simpleSyncBlock block;
    block.set_ssbtype(kind);
    block.set_key(key);
    block.set_value(value);
    return block;
}

// Keeps the order of the list and any duplicates, so an ElementsAre on the result checks the order
// of arrival as well as who is there.
std::vector<std::string> UidsOf(const std::vector<msg::playerDSV>& players) {
    std::vector<std::string> uids;
    for (const auto& player : players) uids.push_back(player.base().uid());
    return uids;
}

// The helpers are static and take the client as an argument, so one test can drive several users
// and the local struct Crowd can call them too. They return values, which rules out the ASSERT
// macros; a failed expectation in them is recorded and the test goes on.
class PresenceTest : public SandboxTest {
protected:
    /// The players of the lists that follow the ready reply.
    static std::vector<msg::playerDSV> EnterAndReady(GameClient& client, const std::string& space) {
        // Entering has to come first, since a ready request from a user in no space is refused.
        // The player list arrives only after the ready request.
        const auto entered = client.Ask<msg::MsgEnterScenceResp>(Asking<msg::MsgEnterScenceReq>(space));
        EXPECT_EQ(entered.codemsg().code(), 200);
        EXPECT_EQ(client.Ask<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq()).codemsg().code(), 200);
        // Residents may walk meanwhile.
        std::vector<msg::playerDSV> players;
        // Drain takes everything out of the queue, so messages of other classes are lost here. The
        // list may be spread over several pushes and is gathered in order of arrival; it includes
        // the newcomer itself.
        for (const auto& message : Drain(client)) {
            const auto* push = dynamic_cast<const msg::MsgScenePush*>(message.get());
            if (!push) continue;
            EXPECT_EQ(push->kind(), 1);
            players.insert(players.end(), push->playerlist().begin(), push->playerlist().end());
        }
        return players;
    }

    // The returned client has nothing left over from its own entry. Users already in the space
    // still have this arrival waiting, which is why tests drain the earlier clients after the last
    // one has come in.
    GameClient InSpace(const std::string& uid, const std::string& space) {
        GameClient client = SignIn(uid);
        EnterAndReady(client, space);
        return client;
    }

    // Puts forgedUid both in the request header and in the samples, to show that the server goes
    // by the connection and not by these fields. An empty list sends a request without positions.
    static int Move(GameClient& client, std::initializer_list<msg::easyPos> samples,
                    const std::string& forgedUid = {}) {
        msg::MsgPosReq request;
        request.mutable_req()->set_uid(forgedUid);
        // Copies each sample, because the elements of an initializer list are const and the uid
        // still has to be set.
        for (auto sample : samples) {
            sample.set_uid(forgedUid);
            *request.add_allpos() = sample;
        }
        return client.Ask<msg::MsgPosResp>(request).codemsg().code();
    }

    static int Report(GameClient& client, msg::simpleSyncBlock block) {
        msg::MsgStatusReq request;
        *request.mutable_ssb() = std::move(block);
        return client.Ask<msg::MsgStatusResp>(request).codemsg().code();
    }
};

TEST_F(PresenceTest, ConfigurationComesFirstThenTheFourStepsAndThePlayerList) {
    // Stays empty when the file cannot be opened, and the test then expects no configuration push.
    msg::MsgDynamicConfigPush expected;
    if (std::ifstream file(SourceFolder() / "tools/sandbox/world/dynamic_config.json"); file) {
        // The braces make a default iterator, which marks the end of the stream, so the whole file
        // is read.
        const std::string text(std::istreambuf_iterator(file), {});
        ASSERT_TRUE(google::protobuf::util::JsonStringToMessage(text, &expected).ok());
    }
    // Connects by hand instead of through SignIn, so that the messages after the connect reply can
    // be taken one by one in their order.
    GameClient ann(sandbox.GamePort());
    ann.Ask<msg::MsgConnectResp>(Signed<msg::MsgConnectReq>(Passport("ann")));
    ann.Next<msg::MsgServerPush>();
    // A message with nothing set serializes to zero bytes. Without this check the test would ask
    // for a push even where there is no configuration.
    if (expected.ByteSizeLong() > 0)
        EXPECT_EQ(ann.Next<msg::MsgDynamicConfigPush>().ShortDebugString(), expected.ShortDebugString());

    // The first entry, from the login, goes straight to the enter step.
    const auto entered = ann.Ask<msg::MsgEnterScenceResp>(Asking<msg::MsgEnterScenceReq>("201-01-ann", 3));
    // The debug string names only the fields that are set, so comparing all of it also proves that
    // a success carries no message text.
    EXPECT_EQ(entered.codemsg().ShortDebugString(), "Code: 200 mid: 3");
    EXPECT_EQ(entered.forward(), "201-01-ann");
    const auto ready = ann.Ask<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq());
    EXPECT_EQ(ready.sceneindex(), "201-01-ann");
    // The owner sees a different name for a home than others do: here it reads as one's own, while
    // ann sees only 小屋 for bob's in the next test.
    EXPECT_EQ(ready.scenename(), "我的小屋");
    const auto home = ann.Next<msg::MsgScenePush>();
    EXPECT_EQ(home.kind(), 1);
    ASSERT_EQ(home.playerlist_size(), 1);
    // Pins the complete entry of a user without a profile or a reported state. The position 7500,
    // 4000 stands for 7.5 and 4 on the floor.
    EXPECT_EQ(
        home.playerlist(0).ShortDebugString(),
        R"(base { uid: "ann" idcard: 2001 voiceid: 1001 } posX: 7500 posY: 4000 rotation: 180000 sceneStatus: 1 tag { })");

    // The server decides where the user goes: the leave reply names the space to enter.
    EXPECT_EQ(ann.Ask<msg::MsgWantEnterResp>(Asking<msg::MsgWantEnterReq>("102-02-02", 4)).codemsg().mid(), 4);
    // Asks for 102-02-01 on purpose. The reply redirects to SQUARE, and the next enter request
    // uses that answer rather than the space first asked for.
    const auto left = ann.Ask<msg::MsgLeaveScenceResp>(Asking<msg::MsgLeaveScenceReq>("102-02-01", 5));
    EXPECT_EQ(left.codemsg().ShortDebugString(), "Code: 200 mid: 5");
    EXPECT_EQ(left.forward(), SQUARE);
    EXPECT_EQ(ann.Ask<msg::MsgEnterScenceResp>(Asking<msg::MsgEnterScenceReq>(left.forward())).forward(), SQUARE);
    EXPECT_EQ(ann.Ask<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq()).scenename(), "秋日广场");
    const auto square = DrainOf<msg::MsgScenePush>(ann);
    ASSERT_EQ(square.size(), 1);
    ASSERT_EQ(square[0].playerlist_size(), 1);
    EXPECT_EQ(square[0].playerlist(0).base().uid(), "ann");
}

TEST_F(PresenceTest, NamesOfSpaces) {
    GameClient ann = SignIn("ann");
    // Bob never signs in; the passport is enough to make his home a space that can be entered. The
    // home of a uid nobody was issued is refused in the next test.
    Passport("bob");
    const std::pair<const char*, const char*> cases[] = {
        {"201-01-bob", "小屋"}, {"101-02-02", "春日广场"}, {"101-03-01", "咖啡馆"}};
    for (const auto& [space, name] : cases) {
        ASSERT_EQ(ann.Ask<msg::MsgEnterScenceResp>(Asking<msg::MsgEnterScenceReq>(space)).codemsg().code(), 200);
        EXPECT_EQ(ann.Ask<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq()).scenename(), name) << space;
        // Takes the player list out of the queue, so it does not lie in front of the replies for
        // the next space.
        Drain(ann);
    }
}

TEST_F(PresenceTest, RefusalsAnswerWithTheirSerialAndChangeNothing) {
    GameClient ann = SignIn("ann");
    EXPECT_EQ(ann.Ask<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq()).codemsg().code(), NOT_IN_A_SPACE.code);
    // A user who has signed in but entered nothing has no place to move from, so even a
    // well-formed sample is refused.
    EXPECT_EQ(Move(ann, {Sample(1, 1, 0)}), NOT_IN_A_SPACE.code);
    // Standing up on the way out is taken, and goes nowhere.
    EXPECT_EQ(Report(ann, Block(2, 1, 0)), 200);

    int mid = 10;
    // Covers too few parts, an empty part at either end, an island, a scene and a tent that do not
    // exist, and the home of an unknown user.
    for (const char* nowhere :
         {"", "102", "102-02", "102-02-", "-02-02", "999-02-02", "102-05-02", "201-01-nobody", "102-04-no-such-tent"}) {
        SCOPED_TRACE(nowhere);
        // Counts up before use, so the nine cases send 11 to 19. A reply that repeated an earlier
        // serial would not match.
        const auto wanted = ann.Ask<msg::MsgWantEnterResp>(Asking<msg::MsgWantEnterReq>(nowhere, ++mid));
        EXPECT_EQ(wanted.codemsg().code(), UNKNOWN_SPACE.code);
        EXPECT_EQ(wanted.codemsg().codemsg(), UNKNOWN_SPACE.text);
        EXPECT_EQ(wanted.codemsg().mid(), mid);
        EXPECT_EQ(ann.Ask<msg::MsgLeaveScenceResp>(Asking<msg::MsgLeaveScenceReq>(nowhere)).codemsg().code(),
                  UNKNOWN_SPACE.code);
        // The client tries the space that a failed enter reply names.
        const auto entered = ann.Ask<msg::MsgEnterScenceResp>(Asking<msg::MsgEnterScenceReq>(nowhere));
        EXPECT_EQ(entered.codemsg().code(), UNKNOWN_SPACE.code);
        // A refused entry points the client to the user's own home, which can be entered, so the
        // client is not left without a destination.
        EXPECT_EQ(entered.forward(), "201-01-ann");
    }

    // Entering still works after all these refusals, which shows that none of them spoiled the
    // session.
    EnterAndReady(ann, SQUARE);
    EXPECT_EQ(Report(ann, Block(1, 3, 1)), NOT_ALLOWED.code);  // the busy state is the server's to set
    GameClient bob = InSpace("bob", SQUARE);
    // Reads bob's arrival, the one push that ann should have by now.
    EXPECT_EQ(DrainOf<msg::MsgScenePush>(ann).size(), 1);
    // The last part may carry extra characters: 102-02-02x is accepted, while 102-02- with nothing
    // after the dash was refused above.
    EXPECT_EQ(ann.Ask<msg::MsgLeaveScenceResp>(Asking<msg::MsgLeaveScenceReq>("102-02-02x")).codemsg().code(), 200);
    EXPECT_EQ(DrainOf<msg::MsgScenePush>(bob).size(), 1);  // a leave takes the user out even before the enter
}

TEST_F(PresenceTest, MovesAndStatesReachTheOthersInTheSpaceUnderTheSendersUid) {
    GameClient ann = InSpace("ann", SQUARE), bob = InSpace("bob", SQUARE), cid = InSpace("cid", COFFEE_SHOP);
    // Removes bob's arrival from ann's queue. Bob needs no drain, since nobody entered the square
    // after him; changing the order of entry would change that.
    Drain(ann);

    // Bob's uid is forged in the header and the samples. The push must name ann and carry no uid
    // in its samples, and both samples must arrive together in one push.
    EXPECT_EQ(Move(ann, {Sample(3, 4, 90), Sample(3.08f, 4, 90)}, "bob"), 200);
    const auto moved = bob.Next<msg::MsgPosPush>();
    EXPECT_EQ(
        moved.ShortDebugString(),
        R"(uid: "ann" allpos { posX: 3000 posY: 4000 rotation: 90000 } allpos { posX: 3080 posY: 4000 rotation: 90000 })");

    // Only the origin is replaced by the server. The target is the sender's to choose and must
    // come through unchanged.
    msg::simpleSyncBlock forged = Block(2, 1, 2);
    forged.set_originid("bob");
    forged.set_targetid("bench-1");
    EXPECT_EQ(Report(ann, forged), 200);
    EXPECT_EQ(bob.Next<msg::MsgStatusPush>().ShortDebugString(),
              R"(uid: "ann" ssb { ssbtype: 2 key: 1 value: 2 originId: "ann" targetId: "bench-1" })");

    // Nothing for the sender itself, nor for another space.
    EXPECT_THAT(Drain(ann), IsEmpty());
    EXPECT_THAT(Drain(cid), IsEmpty());
    // A move without samples is accepted, but there is nothing to tell the others, so bob must
    // stay without a push.
    EXPECT_EQ(Move(ann, {}), 200);
    EXPECT_THAT(Drain(bob), IsEmpty());
}

TEST_F(PresenceTest, BubblesReachTheOthersInTheSpaceAndNotTheSender) {
    GameClient ann = InSpace("ann", SQUARE), bob = InSpace("bob", SQUARE), cid = InSpace("cid", COFFEE_SHOP);
    Drain(ann);
    msg::MsgSendBubbleReq bubble;
    // Names another user who is really signed in, so a server that believed the header would show
    // up in the uid bob receives.
    bubble.mutable_req()->set_uid("cid");
    // The blanks at both ends are part of the test: the text must reach the others untrimmed.
    bubble.set_content(" 你好 ");
    EXPECT_EQ(ann.Ask<msg::MsgSendBubbleResp>(bubble).codemsg().code(), 200);
    const auto heard = bob.Next<msg::MsgBubblePush>();
    EXPECT_EQ(std::tie(heard.uid(), heard.content()), std::make_tuple("ann", " 你好 ")) << "under the sender's uid";
    EXPECT_THAT(Drain(ann), IsEmpty());
    EXPECT_THAT(Drain(cid), IsEmpty());

    // Signing in alone puts nobody in a space, and a bubble needs one to be heard in.
    GameClient dan = SignIn("dan");
    EXPECT_EQ(dan.Ask<msg::MsgSendBubbleResp>(bubble).codemsg().code(), 4555) << "in no space";
}

TEST_F(PresenceTest, MoodsAndDoNotDisturbReachTheOthersAndFollowTheUser) {
    GameClient ann = InSpace("ann", SQUARE), bob = InSpace("bob", SQUARE);
    Drain(ann);
    msg::MsgEmoChangeReq mood;
    mood.set_emoji("3");
    mood.set_content("开心");
    EXPECT_EQ(ann.Ask<msg::MsgEmoChangeResp>(mood).codemsg().code(), 200);
    const auto pushed = bob.Next<msg::MsgEmoChangePush>();
    EXPECT_EQ(std::tie(pushed.uid(), pushed.emotion().emoji(), pushed.emotion().content()),
              std::make_tuple("ann", "3", "开心"));
    msg::MsgLeaveMeAloneReq alone;
    alone.set_open(true);
    EXPECT_TRUE(ann.Ask<msg::MsgLeaveMeAloneResp>(alone).open());
    EXPECT_EQ(bob.Next<msg::MsgLeaveMeAlonePush>().ShortDebugString(), R"(uid: "ann" open: true)");
    EXPECT_THAT(Drain(ann), IsEmpty()) << "the sender applies its own from the answers";

    // Moves on without a leave request. The mood and the flag belong to the user and not to the
    // space, so both must appear in the new space's list.
    const auto inCoffeeShop = EnterAndReady(ann, COFFEE_SHOP);
    // The list a newcomer receives contains the newcomer too, so ann can look up her own entry in
    // it.
    const auto own = std::ranges::find(inCoffeeShop, std::string("ann"), [](const auto& p) { return p.base().uid(); });
    ASSERT_NE(own, inCoffeeShop.end());
    EXPECT_TRUE(own->lma());
    EXPECT_EQ(own->base().emotion().content(), "开心");

    // The emoji stays set in the request, so it is the missing text alone that deletes the mood.
    mood.clear_content();
    EXPECT_EQ(ann.Ask<msg::MsgEmoChangeResp>(mood).codemsg().code(), 200);
    GameClient cid = SignIn("cid");
    const auto seen = EnterAndReady(cid, COFFEE_SHOP);
    const auto ann2 = std::ranges::find(seen, std::string("ann"), [](const auto& p) { return p.base().uid(); });
    ASSERT_NE(ann2, seen.end());
    EXPECT_FALSE(ann2->base().has_emotion()) << "a mood without text is deleted";
}

TEST_F(PresenceTest, NewcomerGetsTheKeptStateAndOnlyOnceReady) {
    GameClient ann = InSpace("ann", SQUARE);
    GameClient bob = SignIn("bob");
    // Bob stops between the two steps: he has entered but is not ready. What ann does now must not
    // be pushed to him, but must be in the list he gets later.
    ASSERT_EQ(bob.Ask<msg::MsgEnterScenceResp>(Asking<msg::MsgEnterScenceReq>(SQUARE)).codemsg().code(), 200);

    // Only the last sample is kept as ann's position, so the list must show 10000, 20000 with
    // rotation 45000.
    Move(ann, {Sample(8, 9, 0), Sample(10, 20, 45)});
    Report(ann, Block(2, 1, 1));
    Report(ann, Block(3, 1, 1));
    // Blocks are kept by kind and key. This one overwrites the value of the first and keeps its
    // position, so the list shows kind 2 with value 2 and then kind 3.
    Report(ann, Block(2, 1, 2));  // replaces the walking block where it stood
    EXPECT_THAT(Drain(bob), IsEmpty());

    EXPECT_EQ(bob.Ask<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq()).codemsg().code(), 200);
    std::vector<msg::playerDSV> players;
    for (const auto& push : DrainOf<msg::MsgScenePush>(bob)) {
        players.insert(players.end(), push.playerlist().begin(), push.playerlist().end());
    }
    ASSERT_THAT(UidsOf(players), ElementsAre("ann", "bob"));
    EXPECT_EQ(players[0].ShortDebugString(),
              "base { uid: \"ann\" idcard: 2001 voiceid: 1001 } posX: 10000 posY: 20000 rotation: 45000 sceneStatus: 1 "
              "actionStatus: 2 tag { } "
              "ssblist { ssbtype: 2 key: 1 value: 2 originId: \"ann\" } ssblist { ssbtype: 3 key: 1 value: 1 originId: "
              "\"ann\" }");
    // Bob's place is settled when he enters, while ann still stood on 27, 6.5. By the time he is
    // ready she is at 10, 20, so choosing the place only then would have put him on the free first
    // one.
    EXPECT_FALSE(players[1].posx() == 27000 && players[1].posy() == 6500);  // newcomers stand apart

    // Entering and getting ready together give the others one announcement, and its entry equals
    // the one bob received about himself.
    const auto announced = DrainOf<msg::MsgScenePush>(ann);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced[0].kind(), 1);
    EXPECT_EQ(announced[0].playerlist(0).ShortDebugString(), players[1].ShortDebugString());
}

TEST_F(PresenceTest, NewcomersTakeTheFirstSpawnPlaceThatNobodyStandsNear) {
    const auto places = Presence::SpawnPlaces({"102", "02", "02"});
    // The steps below use places up to index 5, so fewer than six would read past the end.
    ASSERT_GE(places.size(), 6);
    EXPECT_EQ(places[0], glm::vec2(27, 6.5f));
    // Holds the clients for the whole test, since a user whose connection ends leaves the space
    // and frees the place. References into a map stay valid while more clients are added.
    std::map<std::string, GameClient> clients;
    std::map<std::string, glm::vec2> standing;
    const auto arrive = [&](const std::string& uid) {
        auto& client = clients.emplace(uid, SignIn(uid)).first->second;
        // The list names everybody present, so positions changed by a walk are brought up to date
        // here before distances are compared.
        for (const auto& player : EnterAndReady(client, SQUARE)) {
            standing[player.base().uid()] = glm::vec2(player.posx(), player.posy()) / 1000.0f;
        }
        for (const auto& [other, at] : standing) {
            // Places lie 1.2 apart; the bound is slightly lower to leave room for rounding to
            // thousandths.
            if (other != uid) EXPECT_GE(glm::distance(at, standing[uid]), 1.19f) << uid << " beside " << other;
        }
        for (auto& [_, other] : clients) Drain(other);
        return standing[uid];
    };
    const auto walk = [&](const std::string& uid, glm::vec2 to) {
        Move(clients.at(uid), {Sample(to.x, to.y, 0)});
        for (auto& [_, other] : clients) Drain(other);
    };

    // With everybody standing still, the places are handed out strictly in their order.
    for (const auto& [uid, place] : {std::pair("ann", 0), {"bob", 1}, {"cid", 2}, {"dan", 3}}) {
        EXPECT_EQ(arrive(uid), places[place]) << uid;
    }
    // Places are taken by whoever stands near them now, however they came there.
    walk("ann", {27, 30});
    // Half a unit beside place 4 is near enough to block it. Bob leaves place 1 free and ann place
    // 0, while cid and dan still hold 2 and 3, so the next three get 0, 1 and 5.
    walk("bob", places[4] + glm::vec2(0.5f, 0));
    for (const auto& [uid, place] : {std::pair("eve", 0), {"fay", 1}, {"gus", 5}}) {
        EXPECT_EQ(arrive(uid), places[place]) << uid;
    }
}

TEST_F(PresenceTest, TheFirstNewcomersStandBesideEachOtherAsTheCameraSeesThem) {
    // Not one behind another, where the one further off would stand over the other's name.
    for (const std::string space : {"201-01-20101-0", "101-02-02", SQUARE, COFFEE_SHOP, "101-04-1"}) {
        SCOPED_TRACE(space);
        std::vector<GameClient> clients;
        std::vector<std::pair<int, int>> standing;  // in thousandths
        for (int i = 0; i < 3; ++i) {
            // Joins the first two parts of the space and a number: 101-02-02 gives 10102-0. For
            // 201-01-20101-0 the first uid is 20101-0, the owner of that home, who must sign in
            // before the home can be entered.
            const std::string uid = space.substr(0, 3) + space.substr(4, 2) + "-" + std::to_string(i);
            clients.push_back(SignIn(uid));
            for (const auto& player : EnterAndReady(clients.back(), space)) {
                // The list also holds those who came before, and residents in some spaces, so only
                // the newcomer's own entry is taken.
                if (player.base().uid() == uid) standing.emplace_back(player.posx(), player.posy());
            }
            for (auto& client : clients) Drain(client);
        }
        ASSERT_EQ(standing.size(), 3);
        const auto [x, z] = standing[0];
        // The second stands 1.2 to one side of the first and the third 1.2 to the other, all with
        // the same z.
        EXPECT_THAT(standing, ElementsAre(Pair(x, z), Pair(x - 1200, z), Pair(x + 1200, z)));
    }
}

TEST_F(PresenceTest, ACrowdFillsTheFloorAroundTheSpawnAreaAtArmsLengthThenStandsBetween) {
    const std::tuple<const char*, Place, std::size_t> spaces[] = {{SQUARE, {"102", "02", "02"}, 60},
                                                                  {COFFEE_SHOP, {"102", "03", "03"}, 100}};
    for (const auto& [space, place, atArmsLength] : spaces) {
        SCOPED_TRACE(space);
        const auto places = Presence::SpawnPlaces(place);
        EXPECT_GE(places.size(), atArmsLength);
        // As positions go, in thousandths.
        const auto rounded = [](glm::vec2 point) { return glm::round(point * 1000.0f) / 1000.0f; };
        std::vector<glm::vec2> points;
        for (const glm::vec2 point : Presence::PointsAmong(places)) points.push_back(rounded(point));
        std::vector<GameClient> clients;
        std::map<std::string, glm::vec2> standing;
        // Takes every place once and then lets six more in, who have to be put on the points
        // between.
        for (std::size_t i = 0; i < places.size() + 6; ++i) {
            // Contains the space, because both rounds run in the same sandbox and a repeated uid
            // would sign in an earlier user again.
            const std::string uid = std::string(space) + "-" + std::to_string(i);
            clients.push_back(SignIn(uid));
            for (const auto& player : EnterAndReady(clients.back(), space)) {
                standing[player.base().uid()] = glm::vec2(player.posx(), player.posy()) / 1000.0f;
            }
            const glm::vec2 at = standing[uid];
            if (i < places.size()) {
                EXPECT_EQ(at, rounded(places[i])) << uid;
            } else {
                EXPECT_THAT(points, Contains(at)) << uid << " off the floor";
            }
            for (const auto& [other, there] : standing) {
                // Halfway between four places, once the places are all taken.
                const float apart = i < places.size() ? 1.19f : 0.84f;
                if (other != uid) EXPECT_GE(glm::distance(at, there), apart) << uid << " beside " << other;
            }
        }
    }
}

TEST_F(PresenceTest, LeavingMovingOnAndDroppingOutAreAnnounced) {
    GameClient ann = InSpace("ann", SQUARE), bob = InSpace("bob", SQUARE);
    Drain(ann);
    // Expects exactly one push and returns its text, or an empty string when there is none, so
    // that a missing push fails the comparison instead of reading past the end.
    const auto leaves = [](GameClient& client) {
        const auto pushes = DrainOf<msg::MsgScenePush>(client);
        EXPECT_EQ(pushes.size(), 1);
        return pushes.empty() ? std::string() : pushes[0].ShortDebugString();
    };

    ann.Ask<msg::MsgLeaveScenceResp>(Asking<msg::MsgLeaveScenceReq>(COFFEE_SHOP));
    EXPECT_EQ(leaves(bob), R"(playerList { base { uid: "ann" } } kind: 3)");
    EnterAndReady(ann, SQUARE);
    Drain(bob);

    // The first entry after signing in again skips the leave step.
    GameClient again = SignIn("ann");
    EXPECT_EQ(leaves(bob), R"(playerList { base { uid: "ann" } } kind: 3)");
    EnterAndReady(again, SQUARE);
    Drain(bob);
    // Entering another space without a leave request must also be announced in the old one.
    ASSERT_EQ(again.Ask<msg::MsgEnterScenceResp>(Asking<msg::MsgEnterScenceReq>(COFFEE_SHOP)).codemsg().code(), 200);
    EXPECT_EQ(leaves(bob), R"(playerList { base { uid: "ann" } } kind: 3)");
    EnterAndReady(again, SQUARE);
    Drain(bob);

    bob.socket.EndWriting();
    // Waits until the server has closed its side as well, and only then looks for the push about
    // bob.
    ASSERT_TRUE(bob.Ends());
    EXPECT_EQ(leaves(again), R"(playerList { base { uid: "bob" } } kind: 3)");
}

TEST_F(PresenceTest, HeadCountsOfIslandsAndSpaces) {
    GameClient ann = InSpace("ann", SQUARE), bob = InSpace("bob", COFFEE_SHOP);
    GameClient cid = SignIn("cid");
    // When the configuration has that tent.
    const bool inTent =
        cid.Ask<msg::MsgEnterScenceResp>(Asking<msg::MsgEnterScenceReq>("101-04-1")).codemsg().code() == 200;

    msg::MsgIslandOnlineNumReq islands;
    // An unknown island must still get an entry, with the count 0; at() throws on a missing key.
    for (const char* island : {"101", "102", "999"}) islands.add_island(island);
    const auto counts = ann.Ask<msg::MsgIslandOnlineNumResp>(islands).onlinenum();
    EXPECT_EQ(counts.at("102"), 2);
    EXPECT_EQ(counts.at("101"), 6 + (inTent ? 1 : 0));  // the residents, and whoever is in a tent
    EXPECT_EQ(counts.at("999"), 0);

    // Folds two results into one number: a head count as it is, or the code of a refusal made
    // negative. That tells an empty space, 0, from one that does not exist.
    const auto details = [&](const char* space) {
        msg::MsgSceneDetailsReq request;
        request.set_sceneid(space);
        const auto reply = ann.Ask<msg::MsgSceneDetailsResp>(request);
        return reply.codemsg().code() == 200 ? reply.scenecount() : -reply.codemsg().code();
    };
    EXPECT_EQ(details(COFFEE_SHOP), 1);
    EXPECT_EQ(details("102-03-07"), 1);  // the coffee shop of the colmar, however spelled
    EXPECT_EQ(details("101-02-02"), 6);
    EXPECT_EQ(details("101-03-03"), 0);
    EXPECT_EQ(details("102-09-09"), -UNKNOWN_SPACE.code);
}

TEST_F(PresenceTest, UserInTheBackgroundIsBusyForTheOthers) {
    GameClient ann = InSpace("ann", SQUARE), bob = InSpace("bob", SQUARE);
    Drain(ann);
    const auto goes = [&](bool leave) {
        msg::MsgChangeBGReq request;
        request.set_leave(leave);
        // Written directly instead of through Ask, because by the last call cid's arrival is
        // queued at ann in front of the reply.
        ann.socket.Write(*EncodeFrame(request));
        while (!dynamic_cast<const msg::MsgChangeBGResp*>(ann.NextOfAnyClass().get())) continue;  // past the arrivals
        std::vector<std::string> pushes;
        for (const auto& push : DrainOf<msg::MsgStatusPush>(bob)) pushes.push_back(push.ShortDebugString());
        return pushes;
    };
    // Only a change is announced: coming back without having left gives no push, nor does leaving
    // twice.
    EXPECT_THAT(goes(false), IsEmpty());
    EXPECT_THAT(goes(true), ElementsAre(R"(uid: "ann" ssb { ssbtype: 1 key: 3 value: 1 originId: "ann" })"));
    EXPECT_THAT(goes(true), IsEmpty());

    GameClient cid = SignIn("cid");
    const auto players = EnterAndReady(cid, SQUARE);
    ASSERT_THAT(UidsOf(players), ElementsAre("ann", "bob", "cid"));
    // Somebody who arrives later learns of the busy state from the list, both as the status 3,
    // where others have 1, and as the kept block.
    EXPECT_EQ(players[0].scenestatus(), 3);
    EXPECT_EQ(players[0].ssblist(0).ShortDebugString(), R"(ssbtype: 1 key: 3 value: 1 originId: "ann")");

    Drain(bob);
    // The value has gone back to 0, and the debug string leaves out fields at their default, so no
    // value appears.
    EXPECT_THAT(goes(false), ElementsAre(R"(uid: "ann" ssb { ssbtype: 1 key: 3 originId: "ann" })"));
}

TEST_F(PresenceTest, ProfileChangesReachTheOthersAndNewcomers) {
    GameClient ann = InSpace("ann", SQUARE), bob = InSpace("bob", SQUARE);
    Drain(ann);
    msg::MsgModifyBasePlayerReq change;
    (*change.mutable_item())["nickname"] = "安娜";
    ASSERT_EQ(ann.Ask<msg::MsgModifyBasePlayerResp>(change).codemsg().code(), 200);
    // A change of profile is sent as a list of kind 4 with the changed player, which sets it apart
    // from an arrival of kind 1.
    const auto refreshed = DrainOf<msg::MsgScenePush>(bob);
    ASSERT_EQ(refreshed.size(), 1);
    EXPECT_EQ(refreshed[0].kind(), 4);
    EXPECT_EQ(refreshed[0].playerlist(0).base().nickname(), "安娜");
    EXPECT_THAT(Drain(ann), IsEmpty());

    GameClient cid = SignIn("cid");
    const auto players = EnterAndReady(cid, SQUARE);
    ASSERT_THAT(UidsOf(players), ElementsAre("ann", "bob", "cid"));
    EXPECT_EQ(players[0].base().nickname(), "安娜");
}

TEST_F(PresenceTest, FriendsAreWhereTheyStand) {
    GameClient ann = SignIn("ann"), bob = SignIn("bob");
    sandbox.Befriend("ann", "bob");
    // Asks anew at each call, so it shows bob's current whereabouts. It reads the first friend
    // without checking, so the friendship has to exist before the first call.
    const auto whereIsBob = [&] {
        const auto location = ann.Ask<msg::MsgGetMyFriendsResp>(msg::MsgGetMyFriendsReq()).friendlist(0).location();
        return location.online() ? location.sceneid() + " " + location.spd().spacename() : "offline";
    };
    EXPECT_EQ(whereIsBob(), "201-01-bob 小屋");  // online, and in no space yet
    EnterAndReady(bob, SQUARE);
    EXPECT_EQ(whereIsBob(), "102-02-02 秋日广场");
    bob.socket.EndWriting();
    ASSERT_TRUE(bob.Ends());
    EXPECT_EQ(whereIsBob(), "offline");
}

TEST_F(PresenceTest, MapFeedShowsTheSpaceWhileOpen) {
    GameClient ann = InSpace("ann", SQUARE);
    msg::MsgOpenMapReq open;
    open.set_open(true);
    const auto opened = ann.Ask<msg::MsgOpenMapResp>(open);
    // The reply to opening the map lists everybody in the space, ann included; she stands on the
    // first spawn place.
    EXPECT_EQ(opened.ShortDebugString(),
              R"(codemsg { Code: 200 } open: true all { uid: "ann" posX: 27000 posY: 6500 rotation: 180000 })");

    GameClient bob = InSpace("bob", SQUARE);
    Move(bob, {Sample(5, 6, 0)});
    bob.Ask<msg::MsgLeaveScenceResp>(Asking<msg::MsgLeaveScenceReq>(COFFEE_SHOP));
    std::vector<std::string> feed;
    // Ann's queue also holds the ordinary pushes about bob, so only those of the map feed are
    // picked out.
    for (const auto& message : Drain(ann)) {
        if (const auto* push = dynamic_cast<const msg::MsgOpenMapPush*>(message.get())) {
            feed.push_back(fmt::format("{} {} {}", push->single().uid(), push->single().posx(), push->single().posy()));
        }
    }
    ASSERT_EQ(feed.size(), 3);
    EXPECT_THAT(feed[0], StartsWith("bob "));
    EXPECT_EQ(feed[1], "bob 5000 6000");
    // The position -1, -1 tells the map to take the user off after leaving.
    EXPECT_EQ(feed[2], "bob -1 -1");

    open.set_open(false);
    EXPECT_EQ(ann.Ask<msg::MsgOpenMapResp>(open).ShortDebugString(), "codemsg { Code: 200 }");
    // Bob enters and moves again, as he did while the map was open, so the absence of map pushes
    // comes from closing it.
    EnterAndReady(bob, SQUARE);
    Move(bob, {Sample(5, 6, 0)});
    for (const auto& message : Drain(ann)) EXPECT_FALSE(dynamic_cast<const msg::MsgOpenMapPush*>(message.get()));
}

TEST_F(PresenceTest, ResidentsWalkTheSquareAndStopNowAndThen) {
    GameClient ann = SignIn("ann");
    const auto players = EnterAndReady(ann, Residents::SQUARE);
    // Six residents and ann herself.
    ASSERT_EQ(players.size(), 7);
    std::map<std::string, glm::vec2> start;
    for (const auto& player : players) {
        if (player.base().uid() == "ann") continue;
        EXPECT_THAT(player.base().nickname(), Not(IsEmpty()));
        EXPECT_THAT(player.base().model(), AllOf(Ge(100), Le(105)));
        EXPECT_EQ(player.actionstatus(), 1);
        start[player.base().uid()] = {player.posx() / 1000.0f, player.posy() / 1000.0f};
    }

    const auto spawnPlaces = Presence::SpawnPlaces({"101", "02", "02"});
    // Sixty steps for twelve seconds make a step 0.2 seconds. The steps are run on demand, so the
    // test need not wait for them.
    sandbox.WalkResidents(60);  // twelve seconds
    std::map<std::string, glm::vec2> last;
    std::map<std::string, float> walked;
    std::set<int> states;
    for (const auto& message : Drain(ann)) {
        if (const auto* status = dynamic_cast<const msg::MsgStatusPush*>(message.get())) {
            states.insert(status->ssb().value());
            continue;
        }
        // Casting to a reference throws when the class is a different one, so any push besides
        // states and positions fails the test.
        const auto& push = dynamic_cast<const msg::MsgPosPush&>(*message);
        ASSERT_TRUE(start.contains(push.uid()));
        EXPECT_LE(push.allpos_size(), Residents::SAMPLES_PER_STEP);
        for (const auto& sample : push.allpos()) {
            const glm::vec2 at(sample.posx() / 1000.0f, sample.posy() / 1000.0f);
            // The first sample of a resident has no predecessor and is not measured; later ones
            // must follow without a jump, across steps too.
            if (last.contains(push.uid())) {
                EXPECT_LE(glm::distance(at, last[push.uid()]), 0.082f) << push.uid();
                walked[push.uid()] += glm::distance(at, last[push.uid()]);
            }
            EXPECT_TRUE(at.x > 1 && at.x < 47 && at.y > 1 && at.y < 69) << push.uid();
            for (const glm::vec2 place : spawnPlaces) {
                EXPECT_GE(glm::distance(at, place), 1.19f) << push.uid() << " walks where newcomers stand";
            }
            last[push.uid()] = at;
        }
    }
    // The set is sorted and gathers the values of all residents, so both standing still and
    // walking must have occurred at least once.
    EXPECT_THAT(states, ElementsAre(0, 1));
    // Goes through the residents seen at the start, so one who never moved counts as 0 and fails.
    for (const auto& [uid, _] : start) EXPECT_GT(walked[uid], 20) << uid;
}

TEST_F(PresenceTest, HundredsOfResidentsStayCheap) {
    /// A crowd in a sandbox of its own, watched by one user in the square.
    struct Crowd {
        Crowd(const std::filesystem::path& stateDir, int residents)
            : sandbox({.stateDir = stateDir, .residents = residents}), watcher(sandbox.GamePort()) {
            msg::basePlayer profile;
            profile.set_uid("ann");
            watcher.Ask<msg::MsgConnectResp>(Signed<msg::MsgConnectReq>(sandbox.IssuePassport(profile)));
            watcher.Next<msg::MsgServerPush>();
            if (DynamicConfig().ByteSizeLong() > 0) watcher.Next<msg::MsgDynamicConfigPush>();
            EXPECT_EQ(EnterAndReady(watcher, Residents::SQUARE).size(), residents + 1);
        }

        /// Of one resident's step.
        double SecondsPerStep(int residents, int steps) {
            const auto start = std::chrono::steady_clock::now();
            sandbox.WalkResidents(steps);
            // The time is taken before the watcher's queue is emptied, so reading the pushes does
            // not count towards the step.
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            Drain(watcher);
            return seconds / residents / steps;
        }

        // Declared before the watcher, which needs its port when constructed. Members are
        // destroyed in reverse, so the client goes before the server it is connected to.
        Sandbox sandbox;
        GameClient watcher;
    };
    Crowd few(folder / "few", 100), many(folder / "many", 1000);

    // The same work for both, in turns, so that a busy machine slows both alike.
    double fewSeconds = 1e9, manySeconds = 1e9;
    // Each turn is 5000 resident steps for either crowd, 100 by 50 and 1000 by 5. The smallest
    // time of the six rounds is kept, as the one least disturbed by other work.
    for (int round = 0; round < 6; ++round) {
        fewSeconds = std::min(fewSeconds, few.SecondsPerStep(100, 50));
        manySeconds = std::min(manySeconds, many.SecondsPerStep(1000, 5));
    }
    EXPECT_LT(manySeconds / fewSeconds, 3.0);  // ten times as many walking to each other would make it ten
    // The first thousand is the number of residents, giving seconds for a step of the whole crowd;
    // the second turns milliseconds into seconds. At 0.2 seconds a step, one resident may take up
    // to 0.2 milliseconds.
    EXPECT_LT(manySeconds * 1000, Residents::STEP.count() / 1000.0);  // a step takes less time than it stands for
}

}  // namespace
}  // namespace vantoro::sandbox
