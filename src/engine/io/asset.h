#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace vantoro {

/// The contents of a file.
using Bytes = std::string;

/// A file that cannot be used. The message begins with the file's name.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& reason) : std::runtime_error(file + ": " + reason) {}
};

/// A decoded file. Assets never change and are shared.
class Asset {
public:
    virtual ~Asset() = default;
};

using AssetPtr = std::shared_ptr<const Asset>;

/// A file that the game reads itself: a table, a script, a binary record.
class TextAsset final : public Asset {
public:
    TextAsset(std::string path, Bytes content) : name(std::move(path)), bytes(std::move(content)) {}

    const std::string name;
    const Bytes bytes;
};

/// Decodes by the path's extension: .glb and .gltf to a `Template`, .png to a `Texture`, .wav to a `Sound`, .ui.json
/// (which names a built-in QML file) to that file's `Template`, anything else to a `TextAsset`. Never to code, so the
/// bytes may come from a download. Throws an `AssetError`.
AssetPtr DecodeAsset(const std::string& path, Bytes bytes);

}  // namespace vantoro
