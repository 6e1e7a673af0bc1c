/*
 * Sends the login service's calls and owns what happens when one goes wrong. Each public method
 * turns its record into JSON and passes it with a path and a callback to `Begin`, which sets the
 * shared repeat count to 0 and starts `Req` on the root object. `Req` posts, then calls back with
 * the record it read, starts itself again after a delay, or ends in `ShowFinalFailure`.
 * `generation` ties these steps to `ForgetExchanges`: an exchange carries the number it began
 * under and stops quietly once that number is out of date.
 */
#include "session/account/login_https.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/routine.h"
#include "engine/io/http.h"
#include "framework/core/digests.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/settings.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"

namespace vantoro {
namespace {

constexpr float REPEAT_DELAY_SECONDS = 0.5f;
constexpr char FAILED_FOR_GOOD[] = "登录失败请重试";

/// Raised by `ForgetExchanges`; an exchange that began under an older one is abandoned.
int generation = 0;

// Held by value in the coroutine, since the arguments of the public call are gone by the time a
// reply comes. A repeat gets a copy, so it posts the same body to the same path.
struct Exchange {
    std::string postTarget;
    std::string data;
    Action errorAct;
    // The number in force when `Begin` ran. Repeats keep it and do not take the current one, so an
    // abandoned exchange cannot come back to life through a repeat.
    int generation = 0;
};

void ShowFinalFailure(const Exchange& exchange) {
    auto& root = Vantoro::Init();
    // The toast names the call that failed, while the panel below has one fixed title. With no
    // cancel button, the panel offers only the restart.
    root.UIToast->Toast(LoginHttps::GetErrorToast(exchange.postTarget), true);
    root.UIToast->ShowConfirmPanel(
        {.title = FAILED_FOR_GOOD, .action = {&root, &Vantoro::Restart}, .isShowCancel = false, .isTips = false});
    // Follows the panel in the same call, so it does not wait for the user to press restart. Only
    // `CreatePlayer` supplies this action.
    exchange.errorAct();
}

/// A status of 400 or more fails like a lost connection; a reply that is not JSON fails at once.
template <class Reply>
Routine Req(Exchange exchange, LoginHttps::Resp<Reply> resp) {
    const auto reply = co_await http::Post(Settings::Instance().loginUrl + exchange.postTarget, exchange.data,
                                           {.headers = {{"Content-Type", "application/json;charset=utf-8"}}});
    // Checked before the reply is looked at, so an abandoned exchange neither calls back nor shows
    // a failure to the user.
    if (exchange.generation != generation) co_return;
    if (reply.status != 0 && reply.status < 400) {
        // The callback gets a reference to a local record, so it must copy what it wants to keep.
        // The `code` inside the record is not examined: a refusal sent with status 200 still
        // arrives here as a reply.
        if (const auto record = ReadLoginReply<Reply>(reply.body)) co_return resp(*record);
        VantoLog::error(fmt::format("回复无法读取  请求目标:{}", exchange.postTarget));
        co_return ShowFinalFailure(exchange);
    }
    // With the count starting at 0 and no other call resetting it, a post that keeps failing goes
    // out four times: the failures at 0, 1 and 2 each start a repeat, and the one at 3 falls
    // through to the final failure.
    if (LoginHttps::RepeatedRequestsNum < LoginHttps::RepeatedRequestsMaxNum) {
        co_await Seconds(REPEAT_DELAY_SECONDS);
        // The exchanges may have been forgotten during the delay, so the number is compared again
        // before anything is posted.
        if (exchange.generation != generation) co_return;
        Vantoro::Init().StartRoutine(Req<Reply>(exchange, resp));
        ++LoginHttps::RepeatedRequestsNum;
        VantoLog::error(fmt::format("请求失败：{}  请求目标:{} 重复请求次数:{}", reply.error, exchange.postTarget,
                                    LoginHttps::RepeatedRequestsNum));
        co_return;
    }
    VantoLog::error(fmt::format("重复请求三次  请求失败：{}  请求目标:{}", reply.error, exchange.postTarget));
    ShowFinalFailure(exchange);
}

// The one way into `Req` for a new exchange. `Reply` is deduced from the callback, and it decides
// which record the body is read into.
template <class Reply>
void Begin(std::string postTarget, std::string data, LoginHttps::Resp<Reply> resp, Action errorAct = {}) {
    LoginHttps::RepeatedRequestsNum = 0;
    Vantoro::Init().StartRoutine(Req<Reply>({.postTarget = std::move(postTarget),
                                             .data = std::move(data),
                                             .errorAct = std::move(errorAct),
                                             .generation = generation},
                                            std::move(resp)));
}

}  // namespace

void LoginHttps::SendSMSTokenToLogin(const SendSMSCodeRequest& sendSMSCodeRequest, Resp<HttpLoginResp> resp) {
    // The record is used twice: its JSON becomes the token's payload, and the token then takes the
    // place of the number in a second record. The body posted is therefore {"phoneNum":"<token>"}.
    const SendSMSCodeRequest signed_{.phoneNum = JWTVantoro::JWT(sendSMSCodeRequest.ToJson())};
    Begin(SMSTOKENLOGIN, signed_.ToJson(), std::move(resp));
}

void LoginHttps::LoginBySMS(const SMSLoginRequest& sMSLoginRequest, Resp<HttpLoginResponse> resp) {
    Begin(LOGINBYSMS, sMSLoginRequest.ToJson(), std::move(resp));
}

void LoginHttps::LoginByToken(const TokenLoginRequest& tokenLoginRequest, Resp<HttpLoginResponse> resp) {
    Begin(LOGINBYTOKEN, tokenLoginRequest.ToJson(), std::move(resp));
}

void LoginHttps::GuestLogin(const GuestLoginRequest& guestLoginRequest, Resp<HttpLoginResponse> resp) {
    Begin(LOGINBYGUEST, guestLoginRequest.ToJson(), std::move(resp));
}

void LoginHttps::PWDLogin(const PWDLoginRequest& pWDLoginRequest, Resp<HttpLoginResponse> resp) {
    Begin(LOGINBYPWD, pWDLoginRequest.ToJson(), std::move(resp));
}

void LoginHttps::VerifyIDCard(const VerifyIDRequest& verifyIDRequest, Resp<HttpLoginResp> resp) {
    Begin(VERIFYIDCARD, verifyIDRequest.ToJson(), std::move(resp));
}

void LoginHttps::CreatePlayer(const CreatePlayerRequest& createPlayerRequest, Resp<HttpLoginResp> resp,
                              Action errorAct) {
    Begin(CREATEPLAYER, createPlayerRequest.ToJson(), std::move(resp), std::move(errorAct));
}

std::string LoginHttps::GetErrorToast(std::string_view path) {
    // One row for each path constant. A new path needs its row here, or its final failure shows an
    // empty toast.
    static constexpr std::pair<std::string_view, const char*> TOASTS[] = {
        {SMSTOKENLOGIN, "请求验证码失败"},           {LOGINBYSMS, "登录失败请重新尝试!"},
        {LOGINBYTOKEN, "Token登录失败请重新尝试!"},  {LOGINBYGUEST, "游客登录失败请重新尝试!"},
        {LOGINBYPWD, "账号密码登录失败请重新尝试!"}, {VERIFYIDCARD, "实名认证失败请重新尝试!"},
        {CREATEPLAYER, "创建角色失败请重新尝试!"},
    };
    for (const auto& [target, toast] : TOASTS) {
        if (target == path) return toast;
    }
    return "";
}

// An exchange begun under 0 finds 1 here when its reply comes, and ends. A post already sent is
// not called back, so the service may still act on it. Calls made afterwards carry the new number
// and run normally.
void LoginHttps::ForgetExchanges() {
    ++generation;
}

std::string JWTVantoro::JWT(std::string_view payload) {
    // The header never changes, so it is encoded once. Initialising a local static is thread-safe,
    // which callers on several threads rely on.
    static const std::string header = digests::Base64Url(R"({"typ":"JWT","alg":"HS256"})");
    // The signature covers the two encoded parts with the dot between them, so exactly this text
    // has to be sent; encoding the payload again in another form would break the check.
    const auto signedPart = header + "." + digests::Base64Url(payload);
    return signedPart + "." + digests::Base64Url(digests::HmacSha256(signedPart, Settings::Instance().loginSigningKey));
}

}  // namespace vantoro
