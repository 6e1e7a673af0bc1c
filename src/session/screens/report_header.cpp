/*
 * Formats build, network, version and user into one string, read anew on each call. No break
 * follows the user name, so a caller that appends text must add its own separator.
 */
#include "session/screens/report_header.h"

#include <fmt/format.h>

#include "framework/core/app_const.h"
#include "framework/core/vantoro.h"
#include "session/account/account_manager.h"

namespace vantoro {

std::string ReportHeader() {
    const auto& account = *Vantoro::Init().Account;
    return fmt::format("包类型={}\\n网络类型={}\\n版本号={}_{}\\nUid={}\\n用户名={}",
                       ToString(AppConst::CurrentBuildType), ToString(AppConst::CurrentNetType), AppConst::VERSION_NAME,
                       AppConst::BUILD_CODE, account.Uid(), account.AccountInfo.nickname());
}

}  // namespace vantoro
