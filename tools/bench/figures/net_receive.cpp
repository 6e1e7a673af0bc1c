// A stream of ten-sample position pushes, from the peer's first byte to the last call of an empty listener, against
// parsing each body into a new message on the heap. One iteration is one push.

#include <future>

#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include "bench/figure.h"
#include "bench/running_client.h"
#include "framework/core/app_const.h"
#include "protocol/frame.h"
#include "session/net/net.h"

namespace vantoro::bench {
namespace {

using asio::ip::tcp;

constexpr int STREAM_PUSHES = 50000;
constexpr int WALKERS = 200;
constexpr int SAMPLES = 10;

std::vector<msg::MsgPosPush> Pushes() {
    std::vector<msg::MsgPosPush> pushes(STREAM_PUSHES);
    for (int i = 0; i < STREAM_PUSHES; ++i) {
        pushes[i].set_uid(std::to_string(10000000 + i % WALKERS));
        for (int step = 0; step < SAMPLES; ++step) {
            msg::easyPos& sample = *pushes[i].add_allpos();
            sample.set_posx(i - STREAM_PUSHES / 2 + 80 * step);
            sample.set_posy(i % WALKERS * 100 - 40 * step);
            sample.set_posz(80);
            sample.set_rotation(i * 7 % 360000);
        }
    }
    return pushes;
}

void Receive(benchmark::State& state) {
    std::string stream;
    for (const auto& push : Pushes()) stream += EncodeFrame(push).value();

    asio::io_context context;
    tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), 0});
    tcp::socket peer(context);
    std::future<void> sending;  // outlives the client, whose end frees a write that is stuck
    RunningClient client;
    Net& net = *Vantoro::Init().Net;
    AppConst::ChangeNetAddr("127.0.0.1", acceptor.local_endpoint().port());
    net.Contect2Server(nullptr);
    client.RunUntil([&] { return net.IsConnect(); });
    acceptor.accept(peer);
    peer.set_option(tcp::no_delay(true));

    int heard = 0;
    const Scope listening;
    net.Listen<msg::MsgPosPush>(&listening, [&heard] { ++heard; });
    while (state.KeepRunningBatch(STREAM_PUSHES)) {
        heard = 0;
        sending = std::async(std::launch::async, [&] { asio::write(peer, asio::buffer(stream)); });
        client.RunUntil([&] { return heard == STREAM_PUSHES; });
        sending.get();
    }
}

void Parse(benchmark::State& state) {
    std::vector<std::string> bodies;
    for (const auto& push : Pushes()) bodies.push_back(push.SerializeAsString());

    while (state.KeepRunningBatch(STREAM_PUSHES)) {
        for (const auto& body : bodies) {
            const auto push = std::make_unique<msg::MsgPosPush>();
            benchmark::DoNotOptimize(push->ParseFromString(body));
        }
    }
}

const Figure figure{"net.receive_ratio", {"socket to listener", Receive}, {"parsing alone", Parse}};

}  // namespace
}  // namespace vantoro::bench
