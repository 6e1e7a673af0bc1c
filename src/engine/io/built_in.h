#pragma once

#include <optional>
#include <string>

#include "engine/io/asset.h"

/// The files that are built into the program, by their path below content/. Main thread.
///
///     const auto card = builtin::Load<Template>("ui/widgets/LoadingCard.qml");
namespace vantoro::builtin {

std::optional<Bytes> Read(const std::string& path);

/// As `DecodeAsset`, and also .qml to a `Template` and .svg to a `Texture`: kinds that can reach other files, and so
/// are never downloaded. Null when there is no such file; a damaged one is logged too.
AssetPtr LoadAsset(const std::string& path);

/// Null also when the file is of another kind.
template <class T>
std::shared_ptr<const T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<const T>(LoadAsset(path));
}

}  // namespace vantoro::builtin
