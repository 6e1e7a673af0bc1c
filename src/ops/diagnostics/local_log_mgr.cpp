#include "ops/diagnostics/local_log_mgr.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "ops/diagnostics/log_entries.h"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t KEPT_SECONDS = 24 * 60 * 60;
constexpr std::size_t FILES_PER_UPLOAD = 2;

/// Seconds since 1970, with the local time read as if it were UTC.
std::int64_t StampOfNow() {
    const std::time_t now = std::chrono::round<std::chrono::seconds>(WallClock::Now().time_since_epoch()).count();
    std::tm local{};
    localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

std::string NameBeforeDot(const fs::path& file) {
    const std::string name = file.filename();
    return name.substr(0, name.find('.'));
}

std::optional<std::int64_t> StampOf(const fs::path& file) {
    return text::ToNumber<std::int64_t>(NameBeforeDot(file));
}

}  // namespace

void LocalLogMgr::OnInit() {
    BaseComponent::OnInit();
    const auto now = StampOfNow();
    localLogPath = Engine::Options().dataFolder / "LocalLog/";
    currentLogFileName = std::to_string(now);
    allLogFilePath = localLogPath / (currentLogFileName + ".txt");

    console::Guard("clearing old log files", [&] {
        fs::create_directories(localLogPath);
        for (const auto& file : FilesNewestFirst()) {
            if (StampOf(file).value_or(now) < now - KEPT_SECONDS) files::Remove(file);
        }
    });
    Flush();  // makes the file
    _hook.emplace([this](const console::Line& line) { Enqueue(line); });
    console::Log(log_entries::Header());
}

void LocalLogMgr::OnApplicationQuit() {
    console::Log("应用退出");
    Flush();
}

void LocalLogMgr::SendLogInfoForServer(bool needSendFeishu, LogFileType logFileType) {
    Flush();
    auto newest = FilesNewestFirst();
    VantoLog::Debug(fmt::format("log 文件数量:{}", newest.size()));
    newest.resize(std::min(newest.size(), FILES_PER_UPLOAD));
    for (const auto& file : newest) {
        const auto url = UploadLogFile(file, logFileType);
        if (!url) continue;
        if (NameBeforeDot(file) != currentLogFileName) console::Guard("deleting a log", [&] { files::Remove(file); });
        if (needSendFeishu) Vantoro::Init().SendFeiShuDevGroup("收到一个log    " + *url);
    }
}

std::vector<fs::path> LocalLogMgr::FilesNewestFirst() const {
    std::vector<fs::path> found;
    std::error_code unreadable;
    for (const auto& entry : fs::recursive_directory_iterator(localLogPath, unreadable)) {
        if (entry.is_regular_file(unreadable)) found.push_back(entry.path());
    }
    std::ranges::sort(found, std::ranges::greater(), StampOf);
    return found;
}

void LocalLogMgr::Enqueue(const console::Line& line) {
    auto entry = log_entries::Format(line);
    const std::scoped_lock held(_lock);
    queueLogs.push_back(std::move(entry));
    if (queueLogs.size() >= maxAllowCount) WriteQueued();
}

void LocalLogMgr::Flush() {
    console::Guard("writing the log", [this] {
        const std::scoped_lock held(_lock);
        WriteQueued();
    });
}

void LocalLogMgr::WriteQueued() {
    std::ofstream file(allLogFilePath, std::ios::app);
    for (; file && !queueLogs.empty(); queueLogs.pop_front()) file << queueLogs.front();
    if (!file.flush()) throw std::runtime_error("cannot write " + allLogFilePath.string());
}

}  // namespace vantoro
