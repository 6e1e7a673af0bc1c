#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/callback.h"
#include "framework/core/release_handle.h"
#include "session/net/net_packet.h"

namespace vantoro {

class PendingRequests;

/// The message lasts for the call only: copy what is to be kept.
template <class T>
using ApiHandler = Callback<const T&>;

/// The listeners of each message class, in the order they were added. Part of `Net`.
class HandlerTable : public Lifetime {
public:
    /// With a `mid` it is a one-shot: it takes only the reply with that serial, and is then removed.
    UnListen AddHandler(MessageType type, ApiHandler<IMessage> handler, std::optional<int> mid);
    void RemoveOneShots();

    /// Calls the listeners that the class has now: one that is added or removed meanwhile counts from the next message.
    /// A one-shot that waits for another reply notes the mismatch in `pending`. A listener's exception passes on.
    void Deliver(const NetPacket& packet, PendingRequests& pending);

private:
    struct Listener {
        std::uint64_t id;
        ApiHandler<IMessage> handler;
        std::optional<int> mid;
    };
    using Chain = std::vector<Listener>;

    void RemoveHandler(MessageType type, std::uint64_t id);
    /// Replaces the class's chain with a copy, for changing: a delivery may be walking the old one.
    Chain& Edit(MessageType type);

    std::unordered_map<MessageType, std::shared_ptr<Chain>> _handlerDic;
    std::uint64_t _lastId = 0;
};

}  // namespace vantoro
