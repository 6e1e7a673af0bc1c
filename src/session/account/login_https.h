#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "session/account/login_records.h"

namespace vantoro {

/// The login service: posts one record to a path and hands the reply, read into its record, to the callback. A
/// failed exchange is repeated three times, 0.5 s apart; after that, or when the reply cannot be read, the user is
/// told and offered a restart. The exchanges run on the root object, so they outlive the screen that began them. What
/// a reply means is the caller's business. Main thread.
///
///     LoginHttps::LoginByToken(request, {this, &AccountManager::OnTokenLogin});
class LoginHttps {
public:
    template <class Reply>
    using Resp = Callback<const Reply&>;

    static constexpr char SMSTOKENLOGIN[] = "/Account/SendSMSToken4Login";
    static constexpr char LOGINBYSMS[] = "/Account/LoginBySMS";
    static constexpr char LOGINBYTOKEN[] = "/Account/LoginByToken";
    static constexpr char LOGINBYGUEST[] = "/Account/LoginByGuest";
    static constexpr char LOGINBYPWD[] = "/Account/LoginByPWD";
    static constexpr char VERIFYIDCARD[] = "/Account/VerifyIdCard";
    static constexpr char CREATEPLAYER[] = "/Account/CreatePlayer";

    static constexpr int RepeatedRequestsMaxNum = 3;
    /// The repeats so far, one count for all exchanges; each public call starts it again from 0.
    static inline int RepeatedRequestsNum = 0;

    /// Posts the phone number inside a token signed with the login signing key.
    static void SendSMSTokenToLogin(const SendSMSCodeRequest& sendSMSCodeRequest, Resp<HttpLoginResp> resp);
    static void LoginBySMS(const SMSLoginRequest& sMSLoginRequest, Resp<HttpLoginResponse> resp);
    static void LoginByToken(const TokenLoginRequest& tokenLoginRequest, Resp<HttpLoginResponse> resp);
    static void GuestLogin(const GuestLoginRequest& guestLoginRequest, Resp<HttpLoginResponse> resp);
    static void PWDLogin(const PWDLoginRequest& pWDLoginRequest, Resp<HttpLoginResponse> resp);
    static void VerifyIDCard(const VerifyIDRequest& verifyIDRequest, Resp<HttpLoginResp> resp);
    /// `errorAct` runs when the exchange has failed for good.
    static void CreatePlayer(const CreatePlayerRequest& createPlayerRequest, Resp<HttpLoginResp> resp, Action errorAct);

    /// The long toast for a path that failed for good; empty for a path of no exchange.
    static std::string GetErrorToast(std::string_view path);

    /// Every exchange begun so far is abandoned: its reply is dropped and it is not repeated. For a sign-out, after
    /// which a late reply must not sign anybody in.
    static void ForgetExchanges();
};

/// Compact JSON web tokens signed with HMAC-SHA-256 and the login signing key, with no claims added. Any thread.
class JWTVantoro {
public:
    /// `payload` is the JSON text of the token's payload.
    static std::string JWT(std::string_view payload);
};

}  // namespace vantoro
