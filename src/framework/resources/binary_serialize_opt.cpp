#include "framework/resources/binary_serialize_opt.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/io/files.h"

namespace vantoro {

bool BinarySerializeOpt::Attempt(std::string_view complaint, std::string_view subject,
                                 const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        console::Error(fmt::format("{}{},{}", complaint, subject, failure.what()));
        return false;
    }
}

Bytes BinarySerializeOpt::WriteXml(std::string_view rootName, const std::function<void(pugi::xml_node)>& fill) {
    pugi::xml_document document;
    fill(document.append_child(std::string(rootName).c_str()));
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

pugi::xml_node BinarySerializeOpt::ReadXml(pugi::xml_document& document, std::string_view xml,
                                           std::string_view rootName) {
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed)
        throw std::runtime_error(parsed.description());
    if (document.document_element().name() != rootName)
        throw std::runtime_error(fmt::format("its root is not {}", rootName));
    return document.document_element();
}

Bytes BinarySerializeOpt::ReadFile(const std::filesystem::path& path) {
    if (auto bytes = files::Read(path)) return std::move(*bytes);
    throw std::runtime_error("missing or unreadable");
}

void BinarySerializeOpt::WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    files::Replace(path, bytes);
}

}  // namespace vantoro
