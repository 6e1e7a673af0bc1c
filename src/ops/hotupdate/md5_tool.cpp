#include "ops/hotupdate/md5_tool.h"

#include "engine/core/console.h"
#include "engine/io/files.h"
#include "framework/core/digests.h"

namespace vantoro {
namespace {

constexpr char SIDE_FILE[] = "_md5.dat";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::string> MD5Tool::BuildFileMd5(const std::filesystem::path& path) const {
    if (const auto bytes = files::Read(path)) return digests::Md5(*bytes);
    console::Error(path.string() + ": missing or unreadable");
    return std::nullopt;
}

void MD5Tool::SaveMd5(const std::filesystem::path& path, const std::string&) const {
    if (const auto md5 = BuildFileMd5(path)) files::Replace(path.string() + SIDE_FILE, Bytes(BYTE_ORDER_MARK) + *md5);
}

std::string MD5Tool::GetMd5(const std::filesystem::path& path) const {
    const auto text = files::Read(path.string() + SIDE_FILE).value_or("");
    return text.substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0);
}

}  // namespace vantoro
