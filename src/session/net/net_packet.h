#pragma once

#include <memory>

#include "protocol/proto.h"

namespace vantoro {

/// Stands for a message class.
using MessageType = const google::protobuf::Descriptor*;

/// One decoded message on its way from the socket's thread to the main thread.
struct NetPacket {
    void OnRecycle() { *this = {}; }

    MessageType type = nullptr;
    /// Shares its memory with the other messages of the same read.
    std::shared_ptr<const IMessage> obj;
};

}  // namespace vantoro
