/*
 * Delivers packets to listeners over chains that are copied on every change. `AddHandler` and the
 * removals go through `Edit`, which swaps in a new chain, while `Deliver` holds on to the one it
 * started with.
 */
#include "session/net/handler_table.h"

#include <fmt/format.h>

#include "framework/core/log/vanto_log.h"
#include "session/net/pending_requests.h"

namespace vantoro {
namespace {

int GetRespMid(const IMessage& message) {
    const msg::CodeMsg* status = Proto::GetCodeMsg(message);
    // A message without a status counts as serial 0, so it does not match a one-shot that waits
    // for, say, 7.
    return status ? status->mid() : 0;
}

}  // namespace

UnListen HandlerTable::AddHandler(MessageType type, ApiHandler<IMessage> handler, std::optional<int> mid) {
    Chain& chain = Edit(type);
    // Handlers that test false are dropped here, as the chain is being copied anyway.
    std::erase_if(chain, [](const Listener& listener) { return !listener.handler; });
    chain.push_back({++_lastId, std::move(handler), mid});
    return UnListen([table = Ref(this), type, id = _lastId] {
        if (table) table->RemoveHandler(type, id);
    });
}

void HandlerTable::RemoveOneShots() {
    for (const auto& [type, chain] : _handlerDic) {
        // `Edit` replaces the value under an existing key and inserts none, so the loop's
        // iterators stay valid.
        std::erase_if(Edit(type), [](const Listener& listener) { return listener.mid.has_value(); });
    }
}

void HandlerTable::Deliver(const NetPacket& packet, PendingRequests& pending) {
    const auto entry = _handlerDic.find(packet.type);
    if (entry == _handlerDic.end()) return;
    // This shared pointer keeps the old chain, and the references bound in the loop, alive when a
    // handler changes the listeners.
    const std::shared_ptr<const Chain> chain = entry->second;
    if (chain->empty()) return VantoLog::error("消息分发 handler == null  type:" + packet.type->name());

    for (const auto& [id, handler, mid] : *chain) {
        if (!mid) {
            handler(*packet.obj);
        } else if (const int echoed = GetRespMid(*packet.obj); echoed == *mid) {
            // Removed before the call, so that it is gone even if the handler throws or causes
            // another delivery.
            RemoveHandler(packet.type, id);
            handler(*packet.obj);
        } else {
            pending.SetProtoStatisticsMsg(*mid, fmt::format("消息号对应不上:{}  本地消息号:{}  回传消息号:{}",
                                                            packet.type->name(), *mid, echoed));
        }
    }
}

void HandlerTable::RemoveHandler(MessageType type, std::uint64_t id) {
    std::erase_if(Edit(type), [id](const Listener& listener) { return listener.id == id; });
}

HandlerTable::Chain& HandlerTable::Edit(MessageType type) {
    auto& chain = _handlerDic[type];
    chain = std::make_shared<Chain>(chain ? *chain : Chain());
    return *chain;
}

}  // namespace vantoro
