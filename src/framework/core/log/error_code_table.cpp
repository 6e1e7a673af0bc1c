/*
 * Looks up a status code's text in a table that is read from its file on first use.
 */
#include "framework/core/log/error_code_table.h"

#include "engine/io/files.h"
#include "framework/core/data_paths.h"
#include "framework/core/singleton.h"
#include "framework/resources/tables.h"

namespace vantoro {
namespace {

struct Loaded : Singleton<Loaded> {
    std::optional<table::ErrorCodeWares> errorCodeWares;
};

}  // namespace

std::string ErrorCodeTable::GetMsg(int code) {
    auto& wares = Loaded::Instance().errorCodeWares;
    // While no table has been parsed, each call reads the file again, so a later one can succeed.
    if (!wares) wares = ParseRecord<table::ErrorCodeWares>(files::Read(paths::ErrorCodeFile()).value_or(""));
    const auto* row = wares ? wares->Get(code) : nullptr;
    // A code 7 without a row gives "未知 ErrorCode:7".
    return row ? row->msg : "未知 ErrorCode:" + std::to_string(code);
}

}  // namespace vantoro
