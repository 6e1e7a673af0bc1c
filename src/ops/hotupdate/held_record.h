#pragma once

#include <filesystem>
#include <optional>

#include "engine/io/files.h"
#include "framework/resources/binary_serialize_opt.h"

namespace vantoro {

/// An XML file whose record is parsed once and then held. Main thread.
template <class T>
class HeldRecord {
public:
    explicit HeldRecord(std::filesystem::path file) : _file(std::move(file)) {}

    /// Null when the file is missing, or damaged, which is logged. Do not keep it across frames.
    T* Get() {
        if (!std::filesystem::exists(_file)) return nullptr;
        if (!_record) _record = BinarySerializeOpt::Instance().XmlDeserialize<T>(_file);
        return _record ? &*_record : nullptr;
    }

    /// Writes the changes made to the held record. A failure is logged.
    bool Save() const { return _record && BinarySerializeOpt::Instance().Xmlserialize(_file, *_record); }

    /// Throws, and keeps the old file, when the text is not such a record or cannot be written.
    void Replace(std::string_view xml) {
        auto record = BinarySerializeOpt::FromXmlText<T>(xml);
        files::Replace(_file, xml);
        _record = std::move(record);
    }

    /// Throws.
    void Remove() {
        files::Remove(_file);
        _record.reset();
    }

private:
    std::filesystem::path _file;
    std::optional<T> _record;
};

}  // namespace vantoro
