#pragma once

#include <functional>

namespace vantoro::sandbox {

/// Binds a listener to a free port of its choosing and gives that port. The port lies below the range from which the
/// system takes the local ports of outgoing connections and of other port-0 listeners, so that a service which stops
/// and listens again on the same port does not find it taken in the meantime by a connection of someone else's.
/// `bind` tries one port and says whether it is now bound. Throws when no port could be had.
///
///     const int port = BindToFreePort([&](int candidate) { return server.bind_to_port(HOST, candidate); });
int BindToFreePort(const std::function<bool(int port)>& bind);

}  // namespace vantoro::sandbox
