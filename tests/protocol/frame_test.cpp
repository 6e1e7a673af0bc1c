/*
 * Checks the frame format in both directions: EncodeFrame's bytes against hand-written ones, and
 * FrameCutter's frames from a stream that Cut feeds it in pieces. A frame is a two-byte length, a
 * two-byte id and the body, and the length counts the id but not itself.
 */
#include "protocol/frame.h"

#include <gmock/gmock.h>

#include "support/hex.h"

namespace vantoro {
namespace {

using Frames = std::vector<std::pair<std::optional<int>, std::string>>;

/// Every read has a buffer of its own that is gone before the next, as with a socket.
Frames Cut(const std::string& stream, std::size_t firstRead, std::size_t laterReads) {
    FrameCutter cutter;
    Frames frames;
    // Only the first step uses firstRead; substr shortens the last piece to what is left.
    for (std::size_t at = 0, size = firstRead; at < stream.size(); at += size, size = laterReads) {
        const std::string read = stream.substr(at, size);
        std::string_view unread = read;
        while (const auto frame = cutter.Next(unread)) frames.emplace_back(frame->id, frame->body);
    }
    return frames;
}

TEST(FrameTest, EncodesLengthIdAndBodyBigEndian) {
    msg::MsgEnterScenceReq enter;
    enter.mutable_req()->set_mid(2);
    enter.set_forward("a");
    EXPECT_EQ(EncodeFrame(enter), Hex("00 09 27 10  0a 02 08 02 12 01 61"));
    EXPECT_EQ(EncodeFrame(msg::MsgSoccerGoalPush()), Hex("00 02 4e 33"));
    EXPECT_EQ(EncodeFrame(msg::MsgNil()), Hex("00 02 00 00"));
}

TEST(FrameTest, LongestBodyFillsTheLengthAndALongerOneIsRefused) {
    // The sign field costs 4 bytes of tag and length, so the body is 65533 bytes and with the id
    // 65535, the most that two bytes can hold.
    const std::string sign(65529, 'x');
    msg::MsgPing ping;
    ping.set_sign(sign);
    EXPECT_EQ(EncodeFrame(ping), Hex("ff ff 00 64  0a f9 ff 03") + sign);
    ping.set_sign(sign + "x");
    EXPECT_EQ(EncodeFrame(ping), std::nullopt);
}

TEST(FrameTest, StreamIsCutAlikeWhereverTheReadsEnd) {
    const std::string longBody(0x180, 'x');
    // Lengths 0 and 1 leave no room for an id and give a frame without one. 01 82 is 386, the id
    // and 384 bytes of body, and 80 00 is a negative id. The last frame promises 3 bytes but has
    // 2, so it does not come out.
    const std::string stream =
        Hex("00 05 00 65 10 c8 01   00 00   00 02 4e 33   00 01 7f   01 82 80 00") + longBody + Hex("00 03 00 64");
    const Frames expected{
        {101, Hex("10 c8 01")}, {std::nullopt, ""}, {20019, ""}, {std::nullopt, ""}, {-32768, longBody}};

    for (std::size_t size = 1; size <= stream.size(); ++size) {
        ASSERT_EQ(Cut(stream, size, stream.size()), expected) << "split at " << size;
        ASSERT_EQ(Cut(stream, size, size), expected) << "reads of " << size;
    }
}

TEST(FrameTest, LongestFramesArriveOverManyReads) {
    const std::string first(Frame::MAX_BODY, 'a'), second(Frame::MAX_BODY, 'b');
    const std::string stream = Hex("ff ff 00 64") + first + Hex("ff ff 00 65") + second;
    EXPECT_TRUE(Cut(stream, 8192, 8192) == (Frames{{100, first}, {101, second}}));
}

}  // namespace
}  // namespace vantoro
