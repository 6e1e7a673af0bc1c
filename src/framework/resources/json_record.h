#pragma once

#include <optional>
#include <string_view>

namespace vantoro {

/// Reads a record from a JSON object by its fields' names. A member that is missing or null keeps its default; a text
/// that does not parse, or a member of another type, gives nothing, and the parser's message in `failure` when it is
/// given. The records are listed in json_record.cpp.
template <class Record>
std::optional<Record> ParseRecord(std::string_view json, std::string* failure = nullptr);

}  // namespace vantoro
