#pragma once

#include <string>
#include <vector>

#include "framework/core/events/framework_events.h"
#include "framework/core/release_handle.h"
#include "framework/core/singleton.h"
#include "protocol/proto.h"
#include "session/account/login_https.h"
#include "session/net/handler_table.h"

namespace vantoro {

/// The signed-in user's session: the stored token and phone number, the logins, the game server's address and
/// passport that a login gives, the handshake with that server, the user's profile, flags and privilege, and the
/// making and editing of the user's avatar. Made by the root's start-up and reached as `Vantoro::Init().Account`.
/// Main thread.
///
///     auto& account = *Vantoro::Init().Account;
///     if (account.HasToken()) account.TokenLogin();  // a LoginEvent or LoginFailEvent follows
class AccountManager final : public Singleton<AccountManager> {
public:
    /// Without a stored token it sends nothing and queues a `LoginFailEvent` with 4410.
    void TokenLogin();
    /// The SMS and password pages close themselves with the last argument once the login has succeeded.
    void VerificationCodeLogin(std::string code, std::string phoneNumber, Action loginSuccessAct);
    void PWDLogin(std::string phonenum, std::string pwd, Action loginusccess);
    void GuestLogin(bool isAutoCreate);
    /// The reply goes to `resp` as it came.
    void GetVerificationCode(std::string phoneNumber, LoginHttps::Resp<HttpLoginResp> resp);

    /// Empty when none is stored.
    std::string GetToken() const;
    bool HasToken() const;
    void ClearToken();
    void SaveCachePhoneNumber(const std::string& phoneNumber);
    std::string GetCachePhoneNumber() const;

    /// Between these two the connect reply is heard; the login state calls them as it is entered and left.
    void Init();
    void DestroyEventListen();
    /// Shakes hands with the game server; on success `act` gets the space to enter first, empty for the user's home.
    void MsgConnectReq(Callback<const std::string&> act);

    /// Ignored while an earlier one is on its way. `CreatePlayerSuccessEvent` follows success.
    void CreatePlayer(std::string nickname, int modelID, int genderID);
    /// Changes what is given: absent texts and zeros stay as they are. On success the profile here follows, and an
    /// `AccountUpdateEvent` is queued; `handler` hears the reply either way.
    void Modify(int gender, std::optional<std::string> nickName, std::optional<std::string> desc, int model,
                ApiHandler<msg::MsgModifyBasePlayerResp> handler);

    /// Forgets the user: at creation and on a sign-out.
    void Reset();

    const std::string& Uid() const { return AccountInfo.uid(); }
    /// "host:port" of the last login.
    const std::string& GateURL() const { return _gateURL; }
    /// The passport of the last login, for the handshake and the pings. A secret.
    const std::string& Sign() const { return _sign; }
    /// Until the next login or sign-out, once the server has said so.
    bool IsSuperClient() const { return _superClient; }

    /// Empty until the connect reply.
    msg::basePlayer AccountInfo;
    /// Empty until the user's own state arrives in a space.
    msg::label PlayerTag;

private:
    friend class Singleton<AccountManager>;
    AccountManager();

    void LoginSuccess(const HttpLoginResponse& resp, const Action& loginSuccessAct, LoginType type);
    void OnConnectResp(const msg::MsgConnectResp& reply);
    void OnServerPush(const msg::MsgServerPush& push);
    void OnCreatePlayer(const HttpLoginResp& data);
    template <class Request>
    Request Stamped(Request request) const;

    std::string _gateURL;
    std::string _sign;
    bool _superClient = false;
    std::vector<UnListen> _unListen;
    Callback<const std::string&> connectRespAct;
    bool _isCreatePlayerSend = false;
};

}  // namespace vantoro
