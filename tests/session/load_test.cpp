/*
 * Puts the connection under heavy traffic in real time. A plain socket stands in for the scripted
 * peer; it either gets one frame written to it over and over by a thread, or is never read. The
 * tests check that the backlog stays bounded, that frames still end, and that closing,
 * reconnecting and quitting amid the traffic work.
 */
#include <atomic>
#include <thread>

#include "framework/core/app_const.h"
#include "session/net_test.h"
#include "support/hex.h"

namespace vantoro {
namespace {

/// Far more than the client and the system's buffers hold together.
constexpr std::size_t TOO_MANY_BYTES = 32 << 20;

class NetLoad : public NetTest {
protected:
    // The harness has already connected to the scripted peer; that connection must go before the
    // client can be pointed at the listener.
    NetLoad() {
        net.Close(false);
        listener.Listen();
        AppConst::ChangeNetAddr(ScriptedPeer::HOST, listener.Port());
    }

    PlainSocket ConnectToPlainSocket() {
        net.Contect2Server(nullptr);
        // The system completes a connection while it waits in the listener's queue, so the client
        // can count as connected before it is accepted here.
        Await("the connection", [&] { return net.IsConnect(); });
        return listener.Accept();
    }

    // Port 0 lets the system choose a free port, which the constructor passes on to the client.
    PlainSocket listener = PlainSocket::Bind(0);
};

/// Writes the same bytes over and over on a thread of its own. The client must hang up before it is destroyed.
class Flood {
public:
    // Whole frames are joined up to at least 16384 bytes a write: 2048 copies of an 8-byte frame,
    // but a single one of 60000 bytes.
    Flood(PlainSocket socket, const std::string& frame) : _socket(std::move(socket)) {
        while (_chunk.size() < 16384) _chunk += frame;
        _thread = std::jthread([this](const std::stop_token& stop) {
            // The stop request is seen only between writes. A write that the client holds back
            // must end first, which is why the client has to hang up.
            for (; !stop.stop_requested(); sent += _chunk.size()) _socket.Write(_chunk);
        });
    }

    /// Waits until the client takes no more, or has taken too much. Only time can tell the first.
    std::size_t SentUntilHeldBack() const {
        for (std::size_t before = 0;; before = sent) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // Two equal readings 300 ms apart mean held back. Zero does not count, since the
            // thread may not have finished its first write.
            if (sent > TOO_MANY_BYTES || (sent > 0 && sent == before)) return sent;
        }
    }

    std::atomic<std::size_t> sent = 0;

private:
    PlainSocket _socket;
    std::string _chunk;
    // Declared last, so it is joined first, while the socket, the bytes and the counter that it
    // uses still exist.
    std::jthread _thread;
};

TEST_F(NetLoad, AFloodIsHeldBackWhileNoFrameRunsAndGoesOnAfterwards) {
    const std::string line(1000, 'x');
    const Flood flood(ConnectToPlainSocket(), Line(line));
    const std::size_t heldAt = flood.SentUntilHeldBack();
    EXPECT_LT(heldAt, TOO_MANY_BYTES);
    // The text heard must outweigh all that was sent up to the hold, so reading has to resume.
    EXPECT_TRUE(WaitFor([&] { return heard.size() * line.size() > heldAt; }));
    EXPECT_EQ(std::ranges::count(heard, line), heard.size());
    net.Close(true);
}

TEST_F(NetLoad, AFloodOfBadFramesCannotFillTheLogWhileNoFrameRuns) {
    // One megabyte holds 131072 of these 8-byte frames, so an error logged for each would far
    // exceed the limit below.
    const Flood flood(ConnectToPlainSocket(), Hex("00 06  00 00  00 00 00 00"));
    flood.SentUntilHeldBack();
    Quit();
    EXPECT_LT(log.TakeErrors().size(), 10000);
}

TEST_F(NetLoad, AFloodThatOutrunsTheListenersStillLetsTheFrameEnd) {
    const std::string line(60000, 'x');
    const Flood flood(ConnectToPlainSocket(), Line(line));
    flood.SentUntilHeldBack();
    net.Listen<msg::MsgTalkInRoomPush>(&scope, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // a slow listener
        // Ends a frame that would never end by itself: the 560th line passes the limit, and the
        // check after the frame then fails instead of hanging.
        if (heard.size() * line.size() > TOO_MANY_BYTES) net.Close(true);
    });
    Frames();
    EXPECT_TRUE(net.IsConnect());
    net.Close(true);
}

TEST_F(NetLoad, APeerThatNeverReadsCountsAsLost) {
    // Keeps the socket open without reading; if it closed, the loss would have another cause.
    const PlainSocket deaf = ConnectToPlainSocket();
    msg::MsgPing ping;
    ping.set_sign(std::string(60000, 'x'));
    for (std::size_t sent = 0; sent < TOO_MANY_BYTES; sent += ping.sign().size()) net.Send(ping);
    EXPECT_THAT(AwaitLoss(), Contains(HasSubstr("网络断开!Exception , the server has stopped reading")));
}

TEST_F(NetLoad, ConnectingClosingAndReconnectingUnderAFloodNeverMixesConnections) {
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // The number, padded to 100 characters, marks the lines of this round, so one left over
        // from an earlier connection would differ.
        const std::string name = fmt::format("{:100}", round);
        const Flood flood(ConnectToPlainSocket(), Line(name));
        EXPECT_TRUE(WaitFor([&] {
            net.Send(msg::MsgPosReq());
            return !heard.empty();
        }));
        if (round % 2 == 0) {
            net.Close(true);
        } else {
            device::SetReachability(device::Network::None);
            AwaitLoss();
            device::SetReachability(device::Network::Local);
        }
        EXPECT_EQ(std::ranges::count(heard, name), heard.size());
        heard.clear();

        // Attempts that are given up, at whatever step they have reached.
        AppConst::SocketPort = peer.Port();
        for (int attempt = 0; attempt < round % 4; ++attempt) net.Contect2Server(nullptr);
        net.Close(true);
        AppConst::SocketPort = listener.Port();
    }
}

TEST_F(NetLoad, QuittingWithTheSocketBusyInBothDirectionsIsClean) {
    const Flood flood(ConnectToPlainSocket(), Line("busy"));
    EXPECT_TRUE(WaitFor([&] { return !heard.empty(); }));
    msg::MsgPing ping;
    ping.set_sign(std::string(60000, 'x'));
    for (int i = 0; i < 10; ++i) net.Send(ping);
    // Quitting also hangs up, which lets the writing thread finish.
    Quit();

    Launch();
    Root().Net->Contect2Server({&scope, [] { ADD_FAILURE() << "the client has quit"; }});
    Quit();
}

}  // namespace
}  // namespace vantoro
