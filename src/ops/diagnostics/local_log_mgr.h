#pragma once

#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/console.h"
#include "framework/core/base_component.h"
#include "ops/diagnostics/log_upload.h"

namespace vantoro {

/// Keeps a file for each launch with all that reaches the console, and uploads the newest on request. On the root
/// object. Lines arrive on any thread; the operations are for the main thread.
class LocalLogMgr final : public BaseComponent {
public:
    /// Also deletes the files that are more than a day old.
    void OnInit() override;

    /// Uploads the two newest files and returns when that is over. An earlier launch's file is deleted once the storage
    /// has it. With `needSendFeishu` the developers' channel is told of each.
    void SendLogInfoForServer(bool needSendFeishu, LogFileType logFileType);

private:
    /// Entries are written once this many have gathered.
    static constexpr std::size_t maxAllowCount = 30;

    void OnApplicationQuit() override;

    std::vector<std::filesystem::path> FilesNewestFirst() const;
    void Enqueue(const console::Line& line);
    void Flush();
    /// With the lock held, so it must not log: it throws instead.
    void WriteQueued();

    std::filesystem::path localLogPath;
    std::string currentLogFileName;
    std::filesystem::path allLogFilePath;
    std::mutex _lock;
    std::deque<std::string> queueLogs;
    /// Last, so that other threads are shut out before the rest goes.
    std::optional<console::Hook> _hook;
};

}  // namespace vantoro
