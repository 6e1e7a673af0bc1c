#pragma once

#include "protocol/base.pb.h"

namespace vantoro {

/// Any message of the schema.
using IMessage = google::protobuf::Message;

/// The table between frame ids and message classes, and what can be asked of a message whose class is not known.
/// Any thread.
class Proto {
public:
    /// 0 for a class without an id.
    static int GetProtoID(const IMessage& message);
    template <class T>
    static int GetProtoID() {
        return GetProtoID(T::default_instance());
    }

    /// The empty message of the id's class, whose `New` makes more of them; null for an unknown id.
    static const IMessage* GetProtoType(int id);

    /// The envelope of a request; null when the class has none or it is not set.
    static const msg::reqMsg* GetReq(const IMessage& message);
    /// Sets the envelope if need be; null when the class has none.
    static msg::reqMsg* MutableReq(IMessage& message);

    /// The status of a reply; null when the class has none or it is not set.
    static const msg::CodeMsg* GetCodeMsg(const IMessage& message);
    /// Sets the status if need be; null when the class has none.
    static msg::CodeMsg* MutableCodeMsg(IMessage& message);

    /// No field of the schema is set. A record that is present counts even when empty; unknown fields do not.
    static bool IsAllDefault(const IMessage& message);
};

}  // namespace vantoro
