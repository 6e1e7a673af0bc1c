/*
 * Fixes the format of the game connection byte by byte, in both directions. A frame is a length of
 * two bytes, a message id of two bytes and a protobuf body, with the high byte first and the
 * length counting the id and the body. The tests send raw bytes and look at what is heard, logged
 * or noticed. A frame with bad content costs only itself, while a fatal status costs the
 * connection and what is queued behind it.
 */
#include "session/net_test.h"
#include "support/hex.h"

namespace vantoro {
namespace {

using NetFrames = NetTest;

TEST_F(NetFrames, RequestsLeaveAsTheseBytes) {
    msg::MsgConnectReq handshake;
    handshake.set_sign("pass");
    net.Send(handshake);
    // Only leave is set here, so the first field of the second frame below, the one with "u1" in
    // it, is filled in on the way out.
    msg::MsgChangeBGReq leaving;
    leaving.set_leave(true);
    net.Send(leaving);
    net.Send(msg::MsgPing());

    // The last message sent is awaited, so the bytes of the earlier ones are there too.
    NextRequest<msg::MsgPing>();
    // The first length, 8, is two bytes of id and six of body: 0a 04 announces field 1 with four
    // bytes, then comes "pass". The empty ping is its id alone, with a length of 2.
    EXPECT_EQ(peer.ReceivedBytes(), Hex("00 08  03 e8  0a 04 70 61 73 73 "
                                        "00 0c  27 4c  0a 06 08 03 12 02 75 31  10 01 "
                                        "00 02  00 64"));
}

TEST_F(NetFrames, TheseBytesArriveWholeAndInOrderWhereverTheyAreSplit) {
    // This frame is always sent whole. Hearing it shows that the first part was read, so the
    // remainder comes in a later read.
    const std::string first = Hex("00 05  4e 24  12 01 2d");
    const std::string rest = Hex("00 06  4e 24  12 02 68 69   00 07  4e 24  12 03 e5 a5 bd");
    // The cut falls before each of the 17 bytes in turn, so also inside a length, an id and the
    // three bytes of the last character.
    for (std::size_t split = 0; split < rest.size(); ++split) {
        SCOPED_TRACE(split);
        heard.clear();
        peer.SendBytes(first + rest.substr(0, split));
        Await("the first part to be read", [&] { return !heard.empty(); });
        peer.SendBytes(rest.substr(split));
        CatchUp();
        EXPECT_THAT(heard, ElementsAre("-", "hi", "好"));
    }
}

TEST_F(NetFrames, TheLargestBodyTravelsBothWaysAndALargerOneIsNotSent) {
    // The body is 65533 bytes: a tag, three bytes of length and 65529 of text. With the id that
    // makes 65535, ff ff, the most that the frame's length can hold.
    const std::string longest(Frame::MAX_BODY - 4, 'x');  // less its tag and length
    peer.SendBytes(Hex("ff ff  4e 24  12 f9 ff 03") + longest);
    CatchUp();
    // Compared inside EXPECT_TRUE, so that a failure does not print the whole text.
    EXPECT_TRUE(heard == std::vector{longest});

    msg::MsgPing ping;
    // The longer one goes first, to show that dropping it leaves the connection usable. Its body
    // is 65530 + 4 = 65534 bytes, one too many.
    for (const auto& sign : {longest + "x", longest}) {
        ping.set_sign(sign);
        net.Send(ping);
    }
    NextRequest<msg::MsgPing>();
    EXPECT_TRUE(peer.ReceivedBytes() == Hex("ff ff  00 64  0a f9 ff 03") + longest);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("MsgPing is not sent: 65534 bytes")));
    // The error gives the size but not the content.
    EXPECT_FALSE(log.Has("xxx"));
}

TEST_F(NetFrames, ABadFrameIsLoggedAndDroppedAndTheNextOneArrives) {
    // The length of each frame is right even where its content is not, so the reader still finds
    // the start of the next one. Ids are signed, which makes 80 00 -32768.
    const std::pair<const char*, const char*> cases[] = {
        {"00 00", "OnReceivedMessage："},
        {"00 01  4e", "OnReceivedMessage："},
        {"00 02  00 00", "找不到对应的消息号类型 无法分发 消息号:0"},
        {"00 04  27 60  08 01", "找不到对应的消息号类型 无法分发 消息号:10080"},
        {"00 02  80 00", "找不到对应的消息号类型 无法分发 消息号:-32768"},
        {"00 06  4e 24  12 09 68 69", "GetProtoObj Error:"},  // truncated
        {"00 06  4e 24  12 02 c3 28", "GetProtoObj Error:"},  // not UTF-8
        {"00 02  4e 24", "解析数据为空！ Proto:MsgTalkInRoomPush"},
        {"00 04  4e 24  78 01", "解析数据为空！ Proto:MsgTalkInRoomPush"},  // an unknown field only
        {"00 04  00 65  10 00", "消息号:101  内容解析失败  不做消息分发！"},
    };
    for (const auto& [bytes, error] : cases) {
        SCOPED_TRACE(bytes);
        peer.SendBytes(Hex(bytes) + Line("next"));
        CatchUp();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("next"));
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(error)));
    }
    // None of these ended the connection.
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(NetFrames, FieldsOfANewerSchemaAreSkippedInLongReadsOfEveryLength) {
    // Unknown fields 15 to 19 of every wire type: a number, a group, eight bytes, four bytes and a length of bytes.
    const std::string newer = Hex("78 01  83 01 08 05 84 01  89 01 01 02 03 04 05 06 07 08  95 01 01 02 03 04  9a 01");
    // Enough lines that their parsed records take several blocks of memory.
    constexpr int LINES = 61;
    // Each step makes every frame a byte longer, so the frames start at other offsets within the
    // read.
    for (std::size_t extra = 0; extra < 8; ++extra) {
        SCOPED_TRACE(extra);
        const std::string body = Hex("12 02 68 69") + newer + static_cast<char>(extra) + std::string(extra, 'z');
        std::string read;
        // The high byte of the length can be zero because the body stays short: with the id it is
        // 33 to 40 bytes.
        for (int i = 0; i < LINES; ++i)
            read += std::string{'\0', static_cast<char>(body.size() + 2)} + Hex("4e 24") + body;
        peer.SendBytes(read);
        CatchUp();
        EXPECT_EQ(std::exchange(heard, {}), std::vector<std::string>(LINES, "hi"));
    }
}

TEST_F(NetFrames, TheGoalsOfBothSidesArrive) {
    std::vector<bool> red;
    net.Listen<msg::MsgSoccerGoalPush>(&scope, [&](const auto& goal) { red.push_back(goal.red()); });
    // The first goal has no body, as protobuf does not write a false. It must still arrive, unlike
    // an empty MsgTalkInRoomPush, which is dropped as an error.
    peer.SendBytes(Hex("00 02  4e 33   00 04  4e 33  08 01"));
    Await("two goals", [&] { return red.size() == 2; });
    EXPECT_THAT(red, ElementsAre(false, true));
}

TEST_F(NetFrames, AStatusFrom401To499EndsTheConnectionAndIsNotDelivered) {
    std::vector<int> codes;
    net.Listen<msg::MsgStatusResp>(&scope, [&](const auto& reply) { codes.push_back(reply.codemsg().code()); });
    // Codes on both sides of the fatal range, and one far above it, arrive as usual.
    for (const int code : {0, 400, 500, 4404}) Reply<msg::MsgStatusResp>(msg::MsgStatusReq(), {}, code);

    // The codes as protobuf writes them, low seven bits first: 91 03 is 17 + 3 * 128 = 401, and f3
    // 03 is 115 + 384 = 499.
    for (const auto& [code, bytes] : {std::pair{"401", "91 03"}, {"499", "f3 03"}}) {
        peer.SendBytes(Hex("00 07  27 62  0a 03 08") + Hex(bytes) + Line("behind it"));
        EXPECT_THAT(AwaitLoss(),
                    Contains(HasSubstr(fmt::format("网络断开!FatalErrorManual , 错误码为:{} 主动断开网络", code))));
        Await("the peer to see the end", [&] { return !peer.IsConnected(); });
        Connect();
    }
    EXPECT_THAT(codes, ElementsAre(0, 400, 500, 4404));
    EXPECT_THAT(heard, IsEmpty());
    // The restart that each fatal status brings closes by hand, and the next connection reports that.
    EXPECT_THAT(notices, ElementsAre("lost fatal", "connected manual", "lost fatal", "connected manual"));
}

}  // namespace
}  // namespace vantoro
