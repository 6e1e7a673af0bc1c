#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

// The hot update's XML documents, for `BinarySerializeOpt`. Versions, build codes and digests compare as text.
namespace vantoro {

/// One bundle.
struct Patch {
    bool operator==(const Patch&) const = default;

    /// A file name without a folder.
    std::string Name;
    std::string Platform;
    /// Of the file as it is stored, in lower case.
    std::string Md5;
    float Size = 0;
};

/// A version list: one set of bundles.
struct ServerInfo {
    bool operator==(const ServerInfo&) const = default;
    void ToXml(pugi::xml_node root) const;
    /// Refuses a list with a name that could lead out of the download folder.
    static ServerInfo FromXml(pugi::xml_node root);

    std::string Version;
    std::string BuildCode;
    /// The number of the set.
    std::string ABCount;
    std::string Des;
    /// Fetched when a space needs them.
    std::vector<Patch> DynamicABFiles;
    /// Fetched at launch.
    std::vector<Patch> BaseABFiles;
};

/// The current version of something published, and the address below which it lies.
struct VersionInfo {
    std::string version;
    std::string url;
};

/// What is published for one build of the app.
struct Version {
    std::string name;
    std::string buildcode;
    VersionInfo ABBundle;
    VersionInfo ErrorCode;
};

/// The version catalogue.
struct AllVersion {
    void ToXml(pugi::xml_node root) const;
    static AllVersion FromXml(pugi::xml_node root);

    std::vector<vantoro::Version> Version;
};

/// The first-run marker.
struct LocalCopyInfo {
    void ToXml(pugi::xml_node root) const { root.append_attribute("IsCopy") = IsCopy; }
    static LocalCopyInfo FromXml(pugi::xml_node root) { return {root.attribute("IsCopy").as_bool()}; }

    /// The download folder has been filled; until then its content counts for nothing.
    bool IsCopy = false;
};

}  // namespace vantoro
