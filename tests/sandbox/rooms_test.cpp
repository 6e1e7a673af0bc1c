/*
 * Checks when users who stand close together share a room, what ends that room, and what each
 * member is told. A case places its users with a position request, lets one of them ask for a
 * room, and drains the clients before the step it wants to examine, since a drain empties all that
 * a client had been sent. The result is then read twice over: from the room pushes that each
 * client receives and from the member list that the sandbox itself gives. Two cases walk the same
 * table of ways out, one with rooms of two and one with rooms of three.
 */
#include <functional>

#include "sandbox/sandbox_test.h"

namespace vantoro::sandbox {
namespace {

constexpr char STAGE_ROOM[] = "0301dev1010303";
// Values of changetype as the cases meet them: 3 on the push that brings a new room, 2 to those
// who stay together when a member goes, 4 to those for whom the room is over.
constexpr int LEFT = 2, CREATED = 3, DISSOLVED = 4;
/// Where the users of each row of a table stand, in thousandths: far enough apart that no row meets another.
constexpr int ROW_X = 4000, ROW_GAP = 9000;

// The listening area comes first, then the request for the stage. AskPast reads and drops whatever
// precedes a reply, so a later drain of this client shows only what followed the last one.
void GoesOnTheStage(GameClient& client) {
    msg::MsgEnterOpenMcRangeReq listen;
    listen.set_mcid(STAGE_ROOM);
    // A failed ASSERT returns from this helper alone, and it needs a function that returns void.
    ASSERT_EQ(client.AskPast<msg::MsgEnterOpenMcRangeResp>(listen).codemsg().code(), 200);
    msg::MsgOpenMCReq up;
    up.set_want(true);
    ASSERT_EQ(client.AskPast<msg::MsgOpenMCResp>(up).codemsg().code(), 200);
}

// One request serves both kinds of table: only the seat's name differs, and the server has to tell
// from it whether the user leaves his room.
void SitsAt(GameClient& client, const std::string& seat) {
    msg::MsgStatusReq sit;
    sit.mutable_ssb()->set_ssbtype(2);  // an animation block: sitting at the first place of the seat
    sit.mutable_ssb()->set_key(1);
    sit.mutable_ssb()->set_value(2);
    sit.mutable_ssb()->set_targetid(seat);
    ASSERT_EQ(client.AskPast<msg::MsgStatusResp>(sit).codemsg().code(), 200);
}

/// Ways in which a member's own client ends its room without a word to the server.
struct WayOut {
    const char* name;
    std::function<void(GameClient&)> take;
    // False marks the counter-example: the room must stay as it was and no room push may come.
    bool leavesTheRoom;
};

// A row's index goes into its users' names and positions, so an added row gets both without
// further work: row 2 has ann2 and ben2, with ann2 at x = 4000 + 2 * 9000 = 22000.
const WayOut WAYS_OUT[] = {
    {"goes on the stage", GoesOnTheStage, true},
    {"sits at a chat table", [](GameClient& client) { SitsAt(client, "coffee-table-1"); }, true},
    {"sits at a plain table", [](GameClient& client) { SitsAt(client, "coffee-table-6"); }, false},
};

/// Users in the coffee shop, a step apart from each other by its door.
class RoomsTest : public SandboxTest {
protected:
    // Waits for the reply to the position, so the user stands there before the caller goes on. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    GameClient StandingAt(const std::string& uid, int x, int y) {
        GameClient client = In(uid, COFFEE);
        msg::MsgPosReq step;
        msg::easyPos& at = *step.add_allpos();
        at.set_posx(x);
        at.set_posy(y);
        EXPECT_EQ(Answer<msg::MsgPosResp>(client, step).codemsg().code(), 200);
        return client;
    }

    /// Asks for a room where the user stands.
    static int Connect(GameClient& client, int x, int y) {
        // The position sent here has to match the one given to StandingAt. The code is returned
        // unchecked, since the cases also expect refusals: 4502 when the asker gets no room.
        msg::MsgRoomConnectReq request;
        request.set_posx(x);
        request.set_posy(y);
        return Answer<msg::MsgRoomConnectResp>(client, request).codemsg().code();
    }

    // Drains the client, so messages of other classes are lost with the call, and a second call
    // gives only what came after the first. The pushes keep their order of arrival.
    static std::vector<msg::MsgRoomInfoPush> RoomPushes(GameClient& client) {
        std::vector<msg::MsgRoomInfoPush> heard;
        for (const auto& message : Drain(client)) {
            if (const auto* push = dynamic_cast<const msg::MsgRoomInfoPush*>(message.get())) heard.push_back(*push);
        }
        return heard;
    }

    static std::vector<std::string> MembersOf(const msg::MsgRoomInfoPush& push) {
        std::vector<std::string> uids;
        for (const auto& member : push.members()) uids.push_back(member.uid());
        return uids;
    }
};

TEST_F(RoomsTest, AMemberOnTheStageOrAtAChatTableLeavesARoomOfTwoForBoth) {
    for (int row = 0; row < std::ssize(WAYS_OUT); ++row) {
        const WayOut& way = WAYS_OUT[row];
        SCOPED_TRACE(way.name);
        const std::string ann = "ann" + std::to_string(row), ben = "ben" + std::to_string(row);
        // The rows share one sandbox, so the distance keeps them apart: row 0 stands at 4000 and
        // 5000, row 1 at 13000 and 14000. A pair is 1000 apart and its nearest neighbour in the
        // next row 8000 away.
        const int x = ROW_X + row * ROW_GAP;
        GameClient annClient = StandingAt(ann, x, 5000), benClient = StandingAt(ben, x + 1000, 5000);
        // Only Ann asks; Ben is taken in because he stands near her.
        ASSERT_EQ(Connect(annClient, x, 5000), 200);
        ASSERT_THAT(sandbox.RoomOf(ann), UnorderedElementsAre(ann, ben));
        // Drops the pushes that came with the making of the room, so that those counted below stem
        // from Ben's way out.
        Drain(annClient);
        Drain(benClient);

        way.take(benClient);
        const auto heard = RoomPushes(annClient);
        if (!way.leavesTheRoom) {
            EXPECT_THAT(heard, IsEmpty());
            EXPECT_THAT(sandbox.RoomOf(ann), UnorderedElementsAre(ann, ben));
            continue;
        }
        ASSERT_EQ(heard.size(), 1U);
        EXPECT_EQ(heard[0].changetype(), DISSOLVED);
        EXPECT_THAT(sandbox.RoomOf(ann), IsEmpty());
        EXPECT_THAT(RoomPushes(benClient), IsEmpty()) << "his client has ended the room already";
        // Both ask from the spots that gave them a room before, so the refusal must come from what
        // Ben is doing now.
        EXPECT_EQ(Connect(annClient, x, 5000), 4502) << "and no room takes him in again";
        EXPECT_EQ(Connect(benClient, x + 1000, 5000), 4502) << "nor does he ask his way into one";
        EXPECT_THAT(sandbox.RoomOf(ben), IsEmpty());
        EXPECT_THAT(RoomPushes(annClient), IsEmpty());
    }
}

TEST_F(RoomsTest, TwoWhoAskAtOnceStayInTheRoomThatTheFirstRequestMade) {
    GameClient ann = StandingAt("ann", 4000, 5000), ben = StandingAt("ben", 5000, 5000);
    Drain(ann);
    Drain(ben);
    // Both ask before either has read anything, as clients do that stop in the same moment.
    for (auto [client, x] : {std::pair(&ann, 4000), std::pair(&ben, 5000)}) {
        msg::MsgRoomConnectReq request;
        request.set_posx(x);
        request.set_posy(5000);
        // Written straight to the socket, because AskPast would wait for the first reply and the
        // two requests would no longer overlap.
        client->socket.Write(*EncodeFrame(request));
    }
    for (auto* client : {&ann, &ben}) {
        std::vector<int> answers;
        std::vector<msg::MsgRoomInfoPush> heard;
        // One drain fills both lists, as a second would find nothing left. Each client must have
        // one reply and one push, whichever request was handled first.
        for (const auto& message : Drain(*client)) {
            if (const auto* push = dynamic_cast<const msg::MsgRoomInfoPush*>(message.get())) heard.push_back(*push);
            if (const auto* reply = dynamic_cast<const msg::MsgRoomConnectResp*>(message.get()))
                answers.push_back(reply->codemsg().code());
        }
        EXPECT_THAT(answers, ElementsAre(200));
        ASSERT_EQ(heard.size(), 1U) << "one room, created once";
        EXPECT_EQ(heard[0].changetype(), CREATED);
        EXPECT_THAT(MembersOf(heard[0]), UnorderedElementsAre("ann", "ben"));
    }
    EXPECT_THAT(sandbox.RoomOf("ann"), UnorderedElementsAre("ann", "ben"));
}

TEST_F(RoomsTest, AnAskerTakenOutOfHerRoomForAnotherHearsThatItHasEndedForHer) {
    // Ben stands 3000 from Ann, and Cai will stop 1000 from her on the other side, so her second
    // request has a nearer user to find.
    GameClient ann = StandingAt("ann", 4000, 5000), ben = StandingAt("ben", 7000, 5000);
    ASSERT_EQ(Connect(ann, 4000, 5000), 200);
    // Kept for its room id, by which the later pushes are told apart as the old room and the new
    // one.
    const auto first = RoomPushes(ann);
    ASSERT_EQ(first.size(), 1U);
    // Cai stops nearer to her than Ben, before her client has heard of the room with Ben.
    GameClient cai = StandingAt("cai", 3000, 5000);
    Drain(ben);
    ASSERT_EQ(Connect(ann, 4000, 5000), 200);
    EXPECT_THAT(sandbox.RoomOf("ann"), UnorderedElementsAre("ann", "cai"));

    const auto heard = RoomPushes(ann);
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0].changetype(), DISSOLVED) << "the room with Ben is over for her, first";
    EXPECT_EQ(heard[0].roomid(), first[0].roomid());
    EXPECT_EQ(heard[1].changetype(), CREATED);
    EXPECT_NE(heard[1].roomid(), first[0].roomid());
    const auto benHeard = RoomPushes(ben);
    ASSERT_EQ(benHeard.size(), 1U);
    EXPECT_EQ(benHeard[0].changetype(), DISSOLVED) << "a room of one is over";
    EXPECT_THAT(sandbox.RoomOf("ben"), IsEmpty());
}

TEST_F(RoomsTest, TheOthersOfALargerRoomStayTogetherAndAreToldWhoIsLeft) {
    for (int row = 0; row < std::ssize(WAYS_OUT); ++row) {
        const WayOut& way = WAYS_OUT[row];
        // Skips the plain table, where nobody leaves. The index still counts on, so the other rows
        // keep their usual places.
        if (!way.leavesTheRoom) continue;
        SCOPED_TRACE(way.name);
        const std::string ann = "ann" + std::to_string(row), ben = "ben" + std::to_string(row),
                          cai = "cai" + std::to_string(row);
        const int x = ROW_X + row * ROW_GAP;
        GameClient annClient = StandingAt(ann, x, 5000), benClient = StandingAt(ben, x + 1000, 5000),
                   caiClient = StandingAt(cai, x, 6500);
        ASSERT_EQ(Connect(annClient, x, 5000), 200);
        // Cai stands 1500 from Ann and asks for himself; he has to join the room of two, not start
        // another.
        ASSERT_EQ(Connect(caiClient, x, 6500), 200);
        ASSERT_THAT(sandbox.RoomOf(ann), UnorderedElementsAre(ann, ben, cai));
        for (auto* client : {&annClient, &benClient, &caiClient}) Drain(*client);

        way.take(benClient);
        for (auto* client : {&annClient, &caiClient}) {
            const auto heard = RoomPushes(*client);
            ASSERT_EQ(heard.size(), 1U);
            EXPECT_EQ(heard[0].changetype(), LEFT);
            // The push lists those who remain, without the one who left.
            EXPECT_THAT(MembersOf(heard[0]), UnorderedElementsAre(ann, cai));
        }
        EXPECT_THAT(sandbox.RoomOf(ann), UnorderedElementsAre(ann, cai));
    }
}

TEST_F(RoomsTest, APlayerWhoJoinsTheMatchLeavesTheRoomAndMayBeTakenInAgainOnceSheHasLeftThePitch) {
    // Hides the SQUARE of the shared header, 102-02-02, for the length of this case.
    constexpr char SQUARE[] = "101-02-02";
    constexpr int X = 4000, Y = 40000;
    GameClient ann = In("ann", SQUARE), ben = In("ben", SQUARE);
    for (auto* client : {&ann, &ben}) {
        msg::MsgPosReq step;
        // add_allpos makes entry 0, and mutable_allpos(0) then completes that same entry; adding
        // again would send two positions.
        step.add_allpos()->set_posx(client == &ann ? X : X + 1000);
        step.mutable_allpos(0)->set_posy(Y);
        ASSERT_EQ(Answer<msg::MsgPosResp>(*client, step).codemsg().code(), 200);
    }
    ASSERT_EQ(Connect(ann, X, Y), 200);
    ASSERT_THAT(sandbox.RoomOf("ann"), UnorderedElementsAre("ann", "ben"));
    Drain(ann);

    msg::MsgEnterSoccerGroundReq join;
    join.set_red(true);
    ASSERT_EQ(Answer<msg::MsgEnterSoccerGroundResp>(ben, join).codemsg().code(), 200);
    const auto heard = RoomPushes(ann);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].changetype(), DISSOLVED);
    EXPECT_THAT(sandbox.RoomOf("ann"), IsEmpty());
    EXPECT_EQ(Connect(ann, X, Y), 4502) << "a player is taken into no room";
    EXPECT_EQ(Connect(ben, X + 1000, Y), 4502) << "nor does she ask her way into one";
    EXPECT_THAT(sandbox.RoomOf("ben"), IsEmpty());

    ASSERT_EQ(Answer<msg::MsgQuitSoccerGroundResp>(ben, msg::MsgQuitSoccerGroundReq()).codemsg().code(), 200);
    // Puts Ben back at his old spot, 1000 from Ann, so that her request does not depend on where
    // the match left him.
    msg::MsgPosReq back;
    back.add_allpos()->set_posx(X + 1000);
    back.mutable_allpos(0)->set_posy(Y);
    ASSERT_EQ(Answer<msg::MsgPosResp>(ben, back).codemsg().code(), 200);
    EXPECT_EQ(Connect(ann, X, Y), 200);
    EXPECT_THAT(sandbox.RoomOf("ann"), UnorderedElementsAre("ann", "ben"));
}

}  // namespace
}  // namespace vantoro::sandbox
