#include "session/net/internal/packet_decoder.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "framework/core/log/vanto_log.h"

namespace vantoro {
namespace {

using google::protobuf::Arena;

/// About how many times its size on the wire a parsed message takes.
constexpr std::size_t PARSED_GROWTH = 4;
/// The arena lays records out from both ends of a block, so a block whose size is not a multiple of this leaves the
/// records at its end misaligned.
constexpr std::size_t BLOCK_ALIGNMENT = 8;
/// What the log lines of a dropped frame count as, so that a flood of bad frames is held back like any other.
constexpr std::size_t DROPPED_FRAME_BYTES = 1024;

/// One arena for all messages of a read: allocating each by itself would cost more than parsing it.
std::shared_ptr<Arena> ArenaFor(std::size_t wireBytes) {
    google::protobuf::ArenaOptions options;
    const std::size_t wanted = options.start_block_size + wireBytes * PARSED_GROWTH;
    options.start_block_size = (wanted + BLOCK_ALIGNMENT - 1) / BLOCK_ALIGNMENT * BLOCK_ALIGNMENT;
    options.max_block_size = std::max(options.max_block_size, options.start_block_size);
    return std::make_shared<Arena>(options);
}

bool Parse(std::string_view body, IMessage& message) {
    if (!message.ParseFromArray(body.data(), static_cast<int>(body.size()))) {
        console::Error("GetProtoObj Error:not a valid " + message.GetDescriptor()->name());
        return false;
    }
    // The goal of the side that is not red has nothing to set.
    if (Proto::IsAllDefault(message) && message.GetDescriptor() != msg::MsgSoccerGoalPush::descriptor()) {
        VantoLog::error("解析数据为空！ Proto:" + message.GetDescriptor()->name());
        return false;
    }
    return true;
}

/// Null when the frame is dropped.
const IMessage* Decode(const Frame& frame, Arena& arena) {
    if (!frame.id) {
        console::Error("OnReceivedMessage：the frame is too short to hold an id");
        return nullptr;
    }
    const IMessage* type = Proto::GetProtoType(*frame.id);
    if (!type) {
        VantoLog::error(fmt::format("找不到对应的消息号类型 无法分发 消息号:{}", *frame.id));
        return nullptr;
    }
    IMessage* message = type->New(&arena);
    if (Parse(frame.body, *message)) return message;
    VantoLog::error(fmt::format("消息号:{}  内容解析失败  不做消息分发！", *frame.id));
    return nullptr;
}

std::optional<int> FatalCode(const IMessage& message) {
    const msg::CodeMsg* status = Proto::GetCodeMsg(message);
    if (status && status->code() >= 401 && status->code() <= 499) return status->code();
    return std::nullopt;
}

}  // namespace

Decoded PacketDecoder::OnReceive(std::string_view bytes) {
    Decoded decoded{.bytes = bytes.size()};  // the characters of long strings lie outside the arena
    const auto arena = ArenaFor(bytes.size());
    while (const auto frame = _cutter.Next(bytes)) {
        const IMessage* message = Decode(*frame, *arena);
        if (!message) {
            decoded.bytes += DROPPED_FRAME_BYTES;
            continue;
        }
        decoded.fatalCode = FatalCode(*message);
        if (decoded.fatalCode) break;
        decoded.packets.push_back({message->GetDescriptor(), {arena, message}});
    }
    if (!decoded.packets.empty()) decoded.bytes += arena->SpaceAllocated();
    return decoded;
}

}  // namespace vantoro
