/*
 * Links frame ids to the generated message classes and reaches a message's leading record by
 * reflection. The table is built once, on first use, and just read afterwards. `Get` and `Mutable`
 * share `FirstField`, and the public methods choose the record type.
 */
#include "protocol/proto.h"

#include <unordered_map>

namespace vantoro {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

struct IdTable {
    IdTable() {
        const auto& values = *msg::MsgType_descriptor();
        for (int i = 0; i < values.value_count(); ++i) {
            const auto& value = *values.value(i);
            // Classes are paired by name: an enum value `Login` would belong to the message
            // `MsgLogin`. A value without such a message is skipped, so its id counts as unknown.
            const Descriptor* type = values.file()->FindMessageTypeByName("Msg" + value.name());
            if (!type) continue;
            idOfType[type] = value.number();
            // The prototype belongs to protobuf's factory; the table merely points to it.
            typeOfId[value.number()] = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
        }
    }

    std::unordered_map<const Descriptor*, int> idOfType;
    std::unordered_map<int, const IMessage*> typeOfId;
};

const IdTable& Table() {
    // C++ initializes a local static once even when several threads arrive together.
    static const IdTable table;
    return table;
}

// Envelope and status always come first, so nothing has to be searched for.
template <class Record>
const FieldDescriptor* FirstField(const IMessage& message) {
    static const Descriptor* const record = Record::descriptor();
    const Descriptor& type = *message.GetDescriptor();
    // `message_type()` is null for a field that is not a message, so a scalar in first place does
    // not match.
    return type.field_count() > 0 && type.field(0)->message_type() == record ? type.field(0) : nullptr;
}

template <class Record>
const Record* Get(const IMessage& message) {
    const FieldDescriptor* field = FirstField<Record>(message);
    // Needed because `GetMessage` returns a default instance for an unset field, which would look
    // like a record that is present.
    if (!field || !message.GetReflection()->HasField(message, field)) return nullptr;
    return static_cast<const Record*>(&message.GetReflection()->GetMessage(message, field));
}

template <class Record>
Record* Mutable(IMessage& message) {
    const FieldDescriptor* field = FirstField<Record>(message);
    return field ? static_cast<Record*>(message.GetReflection()->MutableMessage(&message, field)) : nullptr;
}

}  // namespace

int Proto::GetProtoID(const IMessage& message) {
    const auto found = Table().idOfType.find(message.GetDescriptor());
    return found == Table().idOfType.end() ? 0 : found->second;
}

const IMessage* Proto::GetProtoType(int id) {
    const auto found = Table().typeOfId.find(id);
    return found == Table().typeOfId.end() ? nullptr : found->second;
}

const msg::reqMsg* Proto::GetReq(const IMessage& message) {
    return Get<msg::reqMsg>(message);
}

msg::reqMsg* Proto::MutableReq(IMessage& message) {
    return Mutable<msg::reqMsg>(message);
}

const msg::CodeMsg* Proto::GetCodeMsg(const IMessage& message) {
    return Get<msg::CodeMsg>(message);
}

msg::CodeMsg* Proto::MutableCodeMsg(IMessage& message) {
    return Mutable<msg::CodeMsg>(message);
}

bool Proto::IsAllDefault(const IMessage& message) {
    const Descriptor& type = *message.GetDescriptor();
    const auto& fields = *message.GetReflection();
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor* field = type.field(i);
        // Repeated fields are judged by size, as `HasField` may not be called on them. For a
        // scalar without presence tracking, `HasField` is false at the default value, so a 0 there
        // counts as not set.
        if (field->is_repeated() ? fields.FieldSize(message, field) > 0 : fields.HasField(message, field)) return false;
    }
    return true;
}

}  // namespace vantoro
