/*
 * Checks the table that ties message ids to protobuf classes, and the helpers that reach a
 * message's request envelope or reply status through the base class alone. Parse turns an id and a
 * hex body into a message for the tests to examine.
 */
#include "protocol/proto.h"

#include <gmock/gmock.h>

#include "support/hex.h"

namespace vantoro {
namespace {

// New makes an object that the caller owns, hence the unique_ptr. The id must have a class, as the
// prototype is used without a check.
std::unique_ptr<IMessage> Parse(int id, const std::string& hex) {
    std::unique_ptr<IMessage> message(Proto::GetProtoType(id)->New());
    EXPECT_TRUE(message->ParseFromString(Hex(hex)));
    return message;
}

TEST(ProtoTest, IdsAreThoseOfTheServer) {
    const std::map<int, std::string> names{{100, "MsgPing"},
                                           {1001, "MsgConnectResp"},
                                           {10000, "MsgEnterScenceReq"},
                                           {10079, "MsgDissolveTentResp"},
                                           {10081, "MsgStatusReq"},
                                           {10110, "MsgClearShowResp"},
                                           {20001, "MsgScenePush"},
                                           {20020, "MsgServerPush"}};
    for (const auto& [id, name] : names) EXPECT_EQ(Proto::GetProtoType(id)->GetDescriptor()->name(), name);
    // 10080 is a gap between two ids that do have classes, 10079 and 10081.
    for (const int id : {0, -1, 10080, 20021}) EXPECT_EQ(Proto::GetProtoType(id), nullptr) << id;
    EXPECT_EQ(Proto::GetProtoID<msg::MsgNil>(), 0);
    EXPECT_EQ(Proto::GetProtoID<msg::reqMsg>(), 0);
}

TEST(ProtoTest, EveryIdHasAClassWithTheEnvelopeThatItsNameCallsFor) {
    // Goes by position and not by number, since the numbers have gaps.
    for (int i = 1; i < msg::MsgType_descriptor()->value_count(); ++i) {
        const auto& value = *msg::MsgType_descriptor()->value(i);
        const std::string& name = value.name();
        SCOPED_TRACE(name);
        // Stops here on a missing class, because Parse would use the null prototype.
        ASSERT_NE(Proto::GetProtoType(value.number()), nullptr);
        const auto message = Parse(value.number(), "");
        EXPECT_EQ(Proto::GetProtoID(*message), value.number());
        EXPECT_TRUE(Proto::IsAllDefault(*message));
        EXPECT_EQ(Proto::MutableReq(*message) != nullptr, name.ends_with("Req") && name != "ConnectReq");
        EXPECT_EQ(Proto::MutableCodeMsg(*message) != nullptr, name.ends_with("Resp"));
    }
}

TEST(ProtoTest, EnvelopeAndStatusAreReachedWithoutKnowingTheClass) {
    msg::MsgReportReq request;
    // Reading does not create the envelope: it is null until MutableReq adds it.
    EXPECT_EQ(Proto::GetReq(request), nullptr);
    Proto::MutableReq(request)->set_mid(7);
    EXPECT_EQ(request.SerializeAsString(), Hex("0a 02 08 07"));
    EXPECT_EQ(Proto::GetReq(request), &request.req());
    EXPECT_EQ(Proto::GetCodeMsg(request), nullptr);

    // The body is field 1 with 5 bytes: c8 01 is the code, 72 + 1 * 128 = 200, and 18 07 is the
    // serial in field 3.
    const auto reply = Parse(msg::ReportResp, "0a 05 08 c8 01 18 07");
    EXPECT_EQ(Proto::GetCodeMsg(*reply)->code(), 200);
    EXPECT_EQ(Proto::GetCodeMsg(*reply)->mid(), 7);
    EXPECT_EQ(Proto::GetCodeMsg(msg::MsgReportResp()), nullptr);
    EXPECT_EQ(Proto::GetCodeMsg(msg::MsgNil()), nullptr);
}

TEST(ProtoTest, AllDefaultMeansThatNoKnownFieldIsSet) {
    // A submessage or map entry counts as set once it is present, even when empty, while a number
    // or text equal to its default does not. Unknown fields are ignored.
    const struct {
        const char* what;
        int id;
        const char* body;
        bool isAllDefault;
    } cases[] = {
        {"a zero written out", msg::Pong, "10 00", true},
        {"an empty text written out", msg::BubblePush, "0a 00", true},
        {"an unknown field", msg::Pong, "08 05", true},
        {"a number", msg::Pong, "10 c8 01", false},
        {"only the last field", msg::ServerPush, "10 01", false},
        {"an empty status", msg::ReportResp, "0a 00", false},
        {"an empty sample", msg::PosPush, "12 00", false},
        {"a map entry", msg::IslandOnlineNumResp, "12 00", false},
    };
    for (const auto& [what, id, body, isAllDefault] : cases) {
        EXPECT_EQ(Proto::IsAllDefault(*Parse(id, body)), isAllDefault) << what;
    }
}

}  // namespace
}  // namespace vantoro
