#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/asset.h"

namespace vantoro {

/// A zip archive in memory. Its bytes may come from a download: damage of any kind is an `AssetError` that names the
/// archive. One thread at a time; needs no engine.
///
///     const Archive archive("home", Archive::Pack({{"rug.glb", rug}}));
///     const auto asset = DecodeAsset("rug.glb", archive.Read("rug.glb"));
class Archive {
public:
    /// An archive that would unpack to more counts as damaged.
    static constexpr std::size_t MOST_UNPACKED_BYTES = 256 << 20;

    /// The same entries give the same bytes, whenever and wherever they are packed.
    static Bytes Pack(const std::map<std::string, Bytes>& entries);

    /// `name` is for error texts.
    Archive(std::string name, Bytes bytes);
    Archive(Archive&&) noexcept;
    Archive& operator=(Archive&&) noexcept;
    ~Archive();

    /// Sorted.
    std::vector<std::string> Names() const;
    bool Has(const std::string& entry) const;
    /// Throws also when there is no such entry.
    Bytes Read(const std::string& entry) const;

private:
    struct Contents;

    void ListEntries();

    std::string _name;
    std::unique_ptr<Contents> _contents;
};

}  // namespace vantoro
