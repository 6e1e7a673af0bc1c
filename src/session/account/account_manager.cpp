/*
 * Turns the reply to a login into a stored session and carries it on to the game server. The
 * token, SMS, password and guest logins each send a request filled in by Stamped, and their
 * replies meet in LoginSuccess, which keeps the token, gate address and passport and announces the
 * outcome by event. MsgConnectReq sends that passport, so a login has to come first, and its reply
 * is heard only between Init and DestroyEventListen. That reply fills AccountInfo, the profile
 * that Uid() reads and that Modify patches once the server has agreed.
 */
#include "session/account/account_manager.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "framework/core/app_const.h"
#include "framework/core/conversions.h"
#include "framework/core/events/event_component.h"
#include "framework/core/kv_component.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/timer_mgr.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "session/net/heart_beat_manager.h"
#include "session/net/net.h"
#include "session/voice/voice_id_helper.h"

namespace vantoro {

// Declarations are enough, since the panels serve here only as template arguments of Show and
// Hide.
class ChoicePlayerModelPanel;
class ConfirmNamePanel;
class RealNameConfirmPanel;

namespace {

constexpr int NO_TOKEN = 4410;
constexpr int LARGEST_PORT = 65535;

struct GateAddress {
    std::string host;
    int port = 0;
};

/// "host:port". A port that is not a number makes it as unusable as a missing colon.
std::optional<GateAddress> ReadGateAddress(const std::string& gateUrl) {
    // For "game:9000:1" the first colon is at 4, `rest` is "9000:1" and the port is read from
    // "9000". Without a second colon, find gives npos and substr takes all that is left.
    const auto colon = gateUrl.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto rest = std::string_view(gateUrl).substr(colon + 1);
    const auto port = text::ToNumber<int>(rest.substr(0, rest.find(':')));
    if (!port || *port <= 0 || *port > LARGEST_PORT) return std::nullopt;
    return GateAddress{gateUrl.substr(0, colon), *port};
}

}  // namespace

// This listener's handle is not put into _unListen, so DestroyEventListen leaves it in place and
// server pushes are handled outside the login state too.
AccountManager::AccountManager() {
    Reset();
    Vantoro::Init().Net->Listen<msg::MsgServerPush>(this, &AccountManager::OnServerPush);
}

// Takes the request by value and fills the four fields that the login requests have in common, so
// a caller sets only what is particular to its login. A request type without one of these fields
// does not compile.
template <class Request>
Request AccountManager::Stamped(Request request) const {
    auto& root = Vantoro::Init();
    request.push_id = root.GetPushId();
    request.versionName = AppConst::VERSION_NAME;
    request.versionCode = AppConst::BUILD_CODE;
    request.channel = root.GetChannelName();
    return request;
}

void AccountManager::TokenLogin() {
    if (!HasToken()) {
        Vantoro::Init().Event->Fire(LoginFailEvent{.LoginLoginType = LoginType::Token, .ErrorCode = NO_TOKEN});
        return;
    }
    LoginHttps::LoginByToken(
        Stamped(TokenLoginRequest{.token = GetToken()}),
        {this, [this](const HttpLoginResponse& resp) { LoginSuccess(resp, {}, LoginType::Token); }});
}

// The reply comes after this method has returned, so the lambda holds its own copy of the action.
void AccountManager::VerificationCodeLogin(std::string code, std::string phoneNumber, Action loginSuccessAct) {
    LoginHttps::LoginBySMS(Stamped(SMSLoginRequest{.phoneNum = std::move(phoneNumber), .code = std::move(code)}),
                           {this, [this, loginSuccessAct](const HttpLoginResponse& resp) {
                                LoginSuccess(resp, loginSuccessAct, LoginType::VerityCode);
                            }});
}

void AccountManager::PWDLogin(std::string phonenum, std::string pwd, Action loginusccess) {
    LoginHttps::PWDLogin(Stamped(PWDLoginRequest{.phoneNum = std::move(phonenum), .pwd = std::move(pwd)}),
                         {this, [this, loginusccess](const HttpLoginResponse& resp) {
                              LoginSuccess(resp, loginusccess, LoginType::PWD);
                          }});
}

void AccountManager::GuestLogin(bool isAutoCreate) {
    LoginHttps::GuestLogin(Stamped(GuestLoginRequest{.isAutoCreatePlayer = isAutoCreate}),
                           {this, [this](const HttpLoginResponse& resp) { LoginSuccess(resp, {}, LoginType::Guest); }});
}

void AccountManager::GetVerificationCode(std::string phoneNumber, LoginHttps::Resp<HttpLoginResp> resp) {
    LoginHttps::SendSMSTokenToLogin({.phoneNum = std::move(phoneNumber)}, std::move(resp));
}

// The checks run in order: the server's code, then the token, then the address. The stored token
// is replaced only after the first two, so a refused login leaves the earlier token as it was.
void AccountManager::LoginSuccess(const HttpLoginResponse& resp, const Action& loginSuccessAct, LoginType type) {
    auto& root = Vantoro::Init();
    if (resp.code != STATUS_OK) {
        root.UIToast->Toast(resp.message);
        root.Event->Fire(LoginFailEvent{.LoginLoginType = type, .ErrorCode = resp.code});
        return;
    }
    if (text::Trim(resp.data.token).empty()) {
        root.UIToast->Toast("Token为空 登录失败");
        // The reply's own code was STATUS_OK and the event carries just that, so a listener has to
        // tell failure by the event's type, not by ErrorCode.
        root.Event->Fire(LoginFailEvent{.LoginLoginType = type, .ErrorCode = STATUS_OK});
        return;
    }
    root.KV->SetString(KV_ACCOUNT_TOKEN, resp.data.token);
    _superClient = false;
    _gateURL = resp.data.gateUrl;
    _sign = resp.data.connectPassport;
    VantoLog::Debug("connectIP:" + _gateURL);
    const auto address = ReadGateAddress(_gateURL);
    if (!address) return VantoLog::error("连接地址错误!");
    AppConst::ChangeNetAddr(address->host, address->port);

    const LoginEvent login{.isNeedCreate = resp.data.hasPlayer, .LoginType = type};
    if (resp.data.hasVerified) {
        root.Event->Fire(login);
    } else {
        // The login event waits until the panel runs its "RealNameSuc" action. `login` is captured
        // by value because this call is over by then.
        root.UIRoot->Show<RealNameConfirmPanel>(
            {{"RealNameSuc", Action(this, [login] { Vantoro::Init().Event->Fire(login); })}});
    }
    // Runs for verified and unverified users alike, so the page that asked for the login does not
    // wait for the real-name panel.
    loginSuccessAct();
    HeartBeatManager::Instance().StopPingPong();
}

std::string AccountManager::GetToken() const {
    return Vantoro::Init().KV->GetString(KV_ACCOUNT_TOKEN, "");
}

bool AccountManager::HasToken() const {
    return !GetToken().empty();
}

void AccountManager::ClearToken() {
    // An empty string counts as no token: HasToken tests for exactly that.
    Vantoro::Init().KV->SetString(KV_ACCOUNT_TOKEN, "");
}

void AccountManager::SaveCachePhoneNumber(const std::string& phoneNumber) {
    Vantoro::Init().KV->SetString(KV_ACCOUNT_PHONE_NUM, phoneNumber);
}

std::string AccountManager::GetCachePhoneNumber() const {
    return Vantoro::Init().KV->GetString(KV_ACCOUNT_PHONE_NUM, "");
}

void AccountManager::Init() {
    _unListen.push_back(Vantoro::Init().Net->Listen<msg::MsgConnectResp>(this, &AccountManager::OnConnectResp));
}

void AccountManager::DestroyEventListen() {
    // The exchange empties the member before the first handle is released, so a second call finds
    // nothing to release, and a release that touched _unListen could not upset the loop.
    for (const auto& release : std::exchange(_unListen, {})) release();
}

// There is one slot for the callback: a second call before the reply replaces the first one's
// `act`.
void AccountManager::MsgConnectReq(Callback<const std::string&> act) {
    connectRespAct = std::move(act);
    msg::MsgConnectReq request;
    request.set_sign(_sign);
    Vantoro::Init().Net->Send(request);
}

void AccountManager::OnConnectResp(const msg::MsgConnectResp& reply) {
    auto& root = Vantoro::Init();
    if (reply.codemsg().code() != STATUS_OK) return root.UIToast->ToastErrorCode(reply.codemsg());
    // The profile has to be set first: the voice id is cached under Uid(), which reads it, and the
    // callback may need it as well. On a refused handshake neither the profile nor the callback is
    // touched.
    AccountInfo = reply.player();
    VoiceIdHelper::CacheUid2VoiceId(Uid(), static_cast<std::uint32_t>(AccountInfo.voiceid()));
    connectRespAct(reply.forward());
    root.Event->Fire(AccountUpdateEvent{});
    VantoLog::Debug(fmt::format("uid:{}  niackname:{}", Uid(), AccountInfo.nickname()));
}

void AccountManager::OnServerPush(const msg::MsgServerPush& push) {
    // Once true, the flag stays true whatever later pushes say; a successful login or Reset clears
    // it.
    if (!_superClient) _superClient = push.superclient();
    Vantoro::Init().TimerMgr->CurServerTimer = TimeConvert::GetDateTime(push.timenow());
}

void AccountManager::CreatePlayer(std::string nickname, int modelID, int genderID) {
    // The flag is cleared by either handler below and by Reset, so the user can try again after
    // any of these.
    if (_isCreatePlayerSend) return;
    LoginHttps::CreatePlayer(
        {.token = GetToken(), .nickname = std::move(nickname), .gender = genderID, .model = modelID},
        {this, &AccountManager::OnCreatePlayer}, {this, [this] { _isCreatePlayerSend = false; }});
    _isCreatePlayerSend = true;
}

void AccountManager::OnCreatePlayer(const HttpLoginResp& data) {
    auto& root = Vantoro::Init();
    _isCreatePlayerSend = false;
    // A failure returns before the panels are hidden, so the user can change the name or model and
    // send again.
    if (data.code != STATUS_OK) {
        root.Event->Fire(VantoExceptionEvent{.code = data.code});
        root.UIToast->Toast(data.message);
        return;
    }
    root.UIRoot->Hide<ChoicePlayerModelPanel>();
    root.UIRoot->Hide<ConfirmNamePanel>();
    root.Event->Fire(CreatePlayerSuccessEvent{});
}

// Modify(0, "Ann", nullopt, 3, h) sends nickname "Ann" and model "3" and leaves out gender and
// bio. A text that is present but empty is sent too, so "" blanks a field where nullopt keeps it.
// Numbers travel as text, because the item map holds strings.
void AccountManager::Modify(int gender, std::optional<std::string> nickName, std::optional<std::string> desc, int model,
                            ApiHandler<msg::MsgModifyBasePlayerResp> handler) {
    msg::MsgModifyBasePlayerReq request;
    request.mutable_req()->set_uid(Uid());
    auto& item = *request.mutable_item();
    if (nickName) item["nickname"] = *nickName;
    if (gender != 0) item["gender"] = std::to_string(gender);
    if (desc) item["bio"] = *desc;
    if (model != 0) item["model"] = std::to_string(model);
    // Captures the values by copy, since it runs when the reply arrives and the arguments are gone
    // by then.
    const auto apply = [this, gender, nickName, desc, model] {
        if (nickName) AccountInfo.set_nickname(*nickName);
        if (gender != 0) AccountInfo.set_gender(gender);
        if (desc) AccountInfo.set_bio(*desc);
        if (model != 0) AccountInfo.set_model(model);
    };
    Vantoro::Init().Net->SendAndListen<msg::MsgModifyBasePlayerResp>(
        request, this, [handler, apply](const msg::MsgModifyBasePlayerResp& reply) {
            // The handler runs before the profile is changed, so it still sees the old values in
            // AccountInfo.
            handler(reply);
            if (reply.codemsg().code() != STATUS_OK) return;
            apply();
            Vantoro::Init().Event->Fire(AccountUpdateEvent{});
        });
}

// The stored token and phone number stay; ClearToken is what empties the token.
void AccountManager::Reset() {
    AccountInfo = {};
    _superClient = false;
    PlayerTag = {};
    // A reply to a request of the earlier user is dropped, so nothing else would clear it.
    _isCreatePlayerSend = false;
}

}  // namespace vantoro
