#include "sandbox/free_port.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace vantoro::sandbox {
namespace {

constexpr int LOWEST = 10000;
constexpr int TRIES = 200;

/// The first port of the system's range for local ports that it picks itself.
int FirstPickedPort() {
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    int first = 0;
    return range >> first && first > LOWEST + 1000 ? first : 32768;
}

}  // namespace

int BindToFreePort(const std::function<bool(int port)>& bind) {
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> ports(LOWEST, FirstPickedPort() - 1);
    for (int i = 0; i < TRIES; ++i) {
        if (const int port = ports(random); bind(port)) return port;
    }
    throw std::runtime_error("cannot find a free port to listen on");
}

}  // namespace vantoro::sandbox
