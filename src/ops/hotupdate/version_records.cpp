#include "ops/hotupdate/version_records.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/io/files.h"

namespace vantoro {
namespace {

void Set(pugi::xml_node element, const char* name, const std::string& value) {
    if (!value.empty()) element.append_attribute(name) = value.c_str();
}

std::string Get(pugi::xml_node element, const char* name) {
    return element.attribute(name).value();
}

void WritePatches(pugi::xml_node root, const char* name, const std::vector<Patch>& patches) {
    for (const auto& patch : patches) {
        const auto element = root.append_child(name);
        Set(element, "Name", patch.Name);
        Set(element, "Platform", patch.Platform);
        Set(element, "Md5", patch.Md5);
        Set(element, "Size", fmt::to_string(patch.Size));  // pugixml's own numbers follow the locale
    }
}

std::vector<Patch> ReadPatches(pugi::xml_node root, const char* name) {
    std::vector<Patch> patches;
    for (const auto element : root.children(name)) {
        const auto size = text::ToNumber<float>(element.attribute("Size").as_string("0"));
        if (!size) throw std::runtime_error("a bundle's size is not a number");
        patches.push_back({Get(element, "Name"), Get(element, "Platform"), Get(element, "Md5"), *size});
        if (!files::IsPlainName(patches.back().Name)) throw std::runtime_error("a bundle's name is not a file name");
    }
    return patches;
}

void WriteVersionInfo(pugi::xml_node element, const VersionInfo& info) {
    Set(element, "version", info.version);
    Set(element, "url", info.url);
}

VersionInfo ReadVersionInfo(pugi::xml_node element) {
    return {Get(element, "version"), Get(element, "url")};
}

}  // namespace

void ServerInfo::ToXml(pugi::xml_node root) const {
    Set(root, "Version", Version);
    Set(root, "BuildCode", BuildCode);
    Set(root, "ABCount", ABCount);
    Set(root, "Des", Des);
    WritePatches(root, "DynamicABFiles", DynamicABFiles);
    WritePatches(root, "BaseABFiles", BaseABFiles);
}

ServerInfo ServerInfo::FromXml(pugi::xml_node root) {
    return {.Version = Get(root, "Version"),
            .BuildCode = Get(root, "BuildCode"),
            .ABCount = Get(root, "ABCount"),
            .Des = Get(root, "Des"),
            .DynamicABFiles = ReadPatches(root, "DynamicABFiles"),
            .BaseABFiles = ReadPatches(root, "BaseABFiles")};
}

void AllVersion::ToXml(pugi::xml_node root) const {
    for (const auto& entry : Version) {
        auto element = root.append_child("Version");
        Set(element, "name", entry.name);
        Set(element, "buildcode", entry.buildcode);
        WriteVersionInfo(element.append_child("ABBundle"), entry.ABBundle);
        WriteVersionInfo(element.append_child("ErrorCode"), entry.ErrorCode);
    }
}

AllVersion AllVersion::FromXml(pugi::xml_node root) {
    AllVersion catalogue;
    for (const auto element : root.children("Version")) {
        catalogue.Version.push_back({.name = Get(element, "name"),
                                     .buildcode = Get(element, "buildcode"),
                                     .ABBundle = ReadVersionInfo(element.child("ABBundle")),
                                     .ErrorCode = ReadVersionInfo(element.child("ErrorCode"))});
    }
    return catalogue;
}

}  // namespace vantoro
