/*
 * Offers the ways to sign in and hands over to the next panel or to the account session, hiding
 * itself each time. The password button starts hidden and appears only if a configuration fetched
 * in the background lists this build and channel. The panel is usable meanwhile, since the
 * verification-code button does not wait for the answer.
 */
#include "session/screens/login_panel.h"

#include <fmt/format.h>

#include "engine/io/http.h"
#include "framework/core/app_const.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/config_records.h"
#include "framework/resources/json_record.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_tools.h"
#include "session/account/account_manager.h"

namespace vantoro {

// Declarations are enough, because `Show` needs only the names of these types here.
class PwdLoginPanel;
class VerificationCodePanel;

namespace {

constexpr float REVIEW_CONFIG_TIMEOUT_SECONDS = 10;

}  // namespace

void LoginPanel::OnInit() {
    localLoginButton = Bind<ui::Button>("localLoginButton");
    localLoginAutoButton = Bind<ui::Button>("localLoginAutoButton");
    verificationCodeButton = Bind<ui::Button>("verificationCodeButton");
    pwdLoginButton = Bind<ui::Button>("pwdLoginButton");
    // Hidden before the fetch starts, because the fetch may show `pwdLoginButton` again.
    for (const auto& button : {pwdLoginButton, localLoginButton, localLoginAutoButton}) button.SetActive(false);
    StartRoutine(GetReviewConfig());
    AutoClear(localLoginButton.Clicked(), _eventGroup).Add(this, &LoginPanel::OnLoginFunction);
    AutoClear(localLoginAutoButton.Clicked(), _eventGroup).Add(this, &LoginPanel::OnLoginAutoFunction);
    AutoClear(pwdLoginButton.Clicked(), _eventGroup).Add(this, &LoginPanel::OnPwdLoginFunction);
    AutoClear(verificationCodeButton.Clicked(), _eventGroup).Add(this, &LoginPanel::OnverificationLogin);
}

void LoginPanel::OnShow() {
    const auto sheet = Bind("sheet");
    // Places the sheet one full height lower before the popup moves it: a sheet 600 high starts at
    // -600.
    sheet.SetAnchoredPosition({0, -sheet.Size().y});
    TweenHelper::BottomPopup(sheet, 0, false);
}

// Each way out except a match leaves the password button hidden. A failed request or an unreadable
// reply is reported; an empty list is a normal answer and ends quietly.
Routine LoginPanel::GetReviewConfig() {
    VantoLog::Debug("尝试获取审核配置!");
    const auto reply =
        co_await http::Get(AppConst::ReviewConfigUrl(), {.timeoutSeconds = REVIEW_CONFIG_TIMEOUT_SECONDS});
    if (!reply.Ok()) {
        // Uses the transport's error text if there is one, otherwise the status, as in "HTTP 404".
        ReportFailure("审核配置获取失败!" + (reply.error.empty() ? fmt::format("HTTP {}", reply.status) : reply.error));
        co_return;
    }
    std::string failure;
    const auto config = ParseRecord<ReviewConfig>(reply.body, &failure);
    if (!config) {
        ReportFailure("审核配置解析失败!" + failure);
        co_return;
    }
    if (config->reviewings.empty()) co_return;

    const auto channel = Vantoro::Init().GetChannelName();
    VantoLog::Debug("本机渠道来源=" + channel);
    for (const auto& reviewing : config->reviewings) {
        // The build code must be equal, but the channel need only occur in the entry's text, so
        // one entry can serve several: "alpha,beta" matches a device on "beta". The first match
        // settles it.
        if (reviewing.versionCode == AppConst::BUILD_CODE && reviewing.channel.find(channel) != std::string::npos) {
            pwdLoginButton.SetActive(true);
            break;
        }
    }
}

void LoginPanel::ReportFailure(const std::string& report) {
    Vantoro::Init().SendFeiShu(report);
    VantoLog::error(report);
}

void LoginPanel::OnverificationLogin() {
    auto& ui = *Vantoro::Init().UIRoot;
    ui.Show<VerificationCodePanel>();
    ui.Hide<LoginPanel>();
}

// Differs from `OnLoginAutoFunction` only in the flag passed to `GuestLogin`.
void LoginPanel::OnLoginFunction() {
    Vantoro::Init().Account->GuestLogin(false);
    Vantoro::Init().UIRoot->Hide<LoginPanel>();
}

void LoginPanel::OnLoginAutoFunction() {
    Vantoro::Init().Account->GuestLogin(true);
    Vantoro::Init().UIRoot->Hide<LoginPanel>();
}

void LoginPanel::OnPwdLoginFunction() {
    auto& ui = *Vantoro::Init().UIRoot;
    ui.Show<PwdLoginPanel>();
    ui.Hide<LoginPanel>();
}

}  // namespace vantoro
