/*
 * Drives the scripted peer with a plain blocking socket, so that what it receives, sends and does
 * to a connection is seen from the wire.
 */
#include "support/scripted_peer.h"

#include <asio.hpp>

#include "support/engine_test.h"
#include "support/hex.h"

namespace vantoro {
namespace {

class ScriptedPeerTest : public EngineTest {
protected:
    std::error_code Connect() {
        std::error_code error;
        // Closing first lets one test connect again with the same socket.
        client.close();
        client.connect({asio::ip::make_address(ScriptedPeer::HOST), static_cast<std::uint16_t>(peer.Port())}, error);
        return error;
    }

    /// What the client reads until the connection ends, and how it ends.
    std::pair<std::string, std::error_code> ReadToEnd() {
        std::pair<std::string, std::error_code> result;
        // The read has no size limit, so it goes on until an error ends it; bytes that came before
        // stay in the result.
        asio::read(client, asio::dynamic_buffer(result.first), result.second);
        return result;
    }

    ScriptedPeer peer;
    asio::io_context context;
    // Uses the context, so it is declared after it and destroyed before it.
    asio::ip::tcp::socket client{context};
};

TEST_F(ScriptedPeerTest, HearsARequestAnswersItAndClosesInOrder) {
    ASSERT_FALSE(Connect());
    const std::string request = Hex("00 06 27 1c  0a 02 08 07");
    asio::write(client, asio::buffer(request));
    ASSERT_TRUE(WaitFor([&] { return !peer.Received<msg::MsgReportReq>().empty(); }));
    EXPECT_EQ(peer.ReceivedBytes(), request);

    peer.Reply<msg::MsgReportResp>(peer.Received<msg::MsgReportReq>().back());
    peer.Close();
    EXPECT_THAT(ReadToEnd(), Pair(Hex("00 09 27 1d  0a 05 08 c8 01 18 07"), asio::error::eof));
}

TEST_F(ScriptedPeerTest, ResetsRefusesAndAcceptsAgainOnTheSamePort) {
    ASSERT_FALSE(Connect());
    peer.Reset();
    EXPECT_THAT(ReadToEnd(), Pair("", asio::error::connection_reset));

    peer.RefuseConnections();
    EXPECT_EQ(Connect(), asio::error::connection_refused);
    peer.AcceptConnections();
    ASSERT_FALSE(Connect());
    // A connect can succeed before the peer has accepted it. Without this wait, the one below
    // could pass before the connection was ever seen.
    ASSERT_TRUE(WaitFor([&] { return peer.IsConnected(); }));
    client.close();
    EXPECT_TRUE(WaitFor([&] { return !peer.IsConnected(); }));
    // The refused attempt is not counted.
    EXPECT_EQ(peer.ConnectionCount(), 2);
}

}  // namespace
}  // namespace vantoro
