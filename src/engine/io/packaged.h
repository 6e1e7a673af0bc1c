#pragma once

#include <string>

#include "engine/core/request.h"
#include "engine/io/asset.h"

/// The read-only files that ship beside the program, by their path below the packaged folder. Main thread.
///
///     const auto list = co_await packaged::Read("AssetBundle/Android/VersionInfo.xml");
///     if (!list.Ok()) console::Error(list.error);
namespace vantoro::packaged {

struct File {
    Bytes bytes;
    /// Names the file; empty when it was read.
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// A leading slash is ignored. A path that would leave the folder is an error.
File ReadBlocking(const std::string& path);
Request<File> Read(std::string path);

}  // namespace vantoro::packaged
