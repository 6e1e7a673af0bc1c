/*
 * Answers the client's login requests with JSON over HTTPS POST. One LoginService is shared by the
 * handlers, and it finds and changes accounts through the Users object. A phone user asks for a
 * code and then logs in with it; guest, password and earlier token are the other ways in, and a
 * login that succeeds ends in SignIn, which hands out the login token and a new passport. The
 * real-name check and the avatar step identify the user by that token, so a login must come first.
 * Refusals are ordinary answers with their own code in the body.
 */
#include <random>
#include <regex>

#include "sandbox/log.h"
#include "sandbox/web/parties.h"
#include "sandbox/web/web_token.h"

namespace vantoro::sandbox {
namespace {

using Json = nlohmann::ordered_json;

/// A refusal, which the client shows as it stands.
struct Refusal {
    int code;
    const char* message;
};

constexpr Refusal BAD_SIGNATURE{4012, "签名无效"};
constexpr Refusal BAD_PHONE{4013, "手机号格式不正确"};
constexpr Refusal BAD_CODE{4010, "验证码错误"};
constexpr Refusal BAD_TOKEN{4011, "登录已过期，请重新登录"};
constexpr Refusal BAD_PASSWORD{4014, "账号或密码错误"};
constexpr Refusal BAD_IDENTITY{4015, "身份信息有误"};
constexpr Refusal BAD_NICKNAME{4016, "昵称不可用"};

constexpr int GUEST_MODEL = 100;

/// A text member, or empty when it is absent or null.
std::string Text(const Json& body, const char* name) {
    const auto found = body.find(name);
    return found == body.end() || !found->is_string() ? "" : found->get<std::string>();
}

WebReply Answer(Json reply) {
    return {.body = reply.dump()};
}

WebReply Refuse(const Refusal& refusal) {
    return Answer({{"code", refusal.code}, {"message", refusal.message}});
}

/// The 11 digits, with or without "+86" before them; empty for anything else.
std::string PhoneDigits(const std::string& phone) {
    // The whole text must match: "+86" and 11 digits that begin with 1 give those 11 digits, while
    // 10 or 12 digits give an empty string.
    static const std::regex DIGITS(R"((?:\+86)?(1\d{10}))");
    std::smatch match;
    return std::regex_match(phone, match, DIGITS) ? match[1].str() : "";
}

/// What the login service keeps while it runs, besides the users.
class LoginService {
public:
    LoginService(Users& users, std::string gate, std::string signingKey, std::string reviewPhone,
                 std::string reviewPassword, std::string smsCode)
        : _users(users),
          _gate(std::move(gate)),
          _signingKey(std::move(signingKey)),
          _reviewPhone(std::move(reviewPhone)),
          _reviewPassword(std::move(reviewPassword)),
          _smsCode(std::move(smsCode)) {}

    WebReply SendCode(const Json& body) {
        // `phoneNum` holds a signed payload here, not a plain number as in the logins, and the
        // phone is taken only from what was verified.
        const auto payload = VerifiedPayload(Text(body, "phoneNum"), _signingKey);
        if (!payload) return Refuse(BAD_SIGNATURE);
        // Malformed JSON gives a value that is no object, so it ends as a bad phone rather than an
        // exception.
        const auto fields = Json::parse(*payload, nullptr, false);
        const auto phone = fields.is_object() ? Text(fields, "phoneNum") : "";
        if (!phone.starts_with("+86") || PhoneDigits(phone).empty()) return Refuse(BAD_PHONE);
        // Padded to four digits, so 42 becomes "0042"; a configured code replaces the random one.
        const auto code = _smsCode.empty() ? fmt::format("{:04}", std::random_device()() % 10000) : _smsCode;
        // Keyed by the digits alone, so a login finds it with or without "+86". A second request
        // replaces the first code.
        _users.sentCodes[PhoneDigits(phone)] = code;
        Log("the SMS code for {} is {}", phone, code);
        return Answer({{"code", 200}, {"message", "验证码已发送"}});
    }

    WebReply LoginBySms(const Json& body) {
        const auto phone = PhoneDigits(Text(body, "phoneNum"));
        const auto code = _users.sentCodes.find(phone);
        // The end check must come before the code is read. A wrong guess leaves the code in place;
        // a right one uses it up below.
        if (phone.empty() || code == _users.sentCodes.end() || code->second != Text(body, "code")) {
            return Refuse(BAD_CODE);
        }
        _users.sentCodes.erase(code);
        User* user = _users.FindByPhone(phone);
        return SignIn(user ? *user : _users.AddAccount({.phone = phone}), true);
    }

    WebReply LoginByToken(const Json& body) {
        User* user = _users.FindByToken(Text(body, "token"));
        return user ? SignIn(*user, false) : Refuse(BAD_TOKEN);
    }

    WebReply LoginByGuest(const Json& body) {
        User& user = _users.AddAccount({});
        if (body.value("isAutoCreatePlayer", false)) {
            // AddAccount has saved already; these changes reach the file through the save that
            // SignIn's new token brings.
            user.profile.set_nickname("游客" + user.Uid());
            user.profile.set_model(GUEST_MODEL);
            user.account.hasPlayer = true;
        }
        return SignIn(user, true);
    }

    WebReply LoginByPassword(const Json& body) {
        const auto phone = Text(body, "phoneNum");
        if (_reviewPhone.empty() || phone != _reviewPhone || Text(body, "pwd") != _reviewPassword) {
            return Refuse(BAD_PASSWORD);
        }
        User* user = _users.FindByPhone(phone);
        // Only an account made here starts as verified; one that exists keeps its own flag.
        if (!user) user = &_users.AddAccount({.phone = phone, .verified = true});
        return SignIn(*user, true);
    }

    /// The name and number are checked for their form alone, and neither is kept or printed.
    WebReply VerifyIdCard(const Json& body) {
        // A capital X may stand in the last place; a small one is refused.
        static const std::regex CARD_NUMBER(R"(\d{17}[\dX])");
        User* user = _users.FindByToken(Text(body, "token"));
        if (!user) return Refuse(BAD_TOKEN);
        if (Text(body, "realName").empty() || !std::regex_match(Text(body, "cardno"), CARD_NUMBER)) {
            return Refuse(BAD_IDENTITY);
        }
        user->account.verified = true;
        _users.Save();
        Log("{} has passed the real-name check", user->Uid());
        return Answer({{"code", 200}, {"message", ""}});
    }

    WebReply CreatePlayer(const Json& body) {
        User* user = _users.FindByToken(Text(body, "token"));
        if (!user) return Refuse(BAD_TOKEN);
        const auto nickname = Text(body, "nickname");
        if (nickname.empty()) return Refuse(BAD_NICKNAME);
        user->profile.set_nickname(nickname);
        // A missing gender or model becomes 0, and a second call overwrites the avatar.
        user->profile.set_gender(body.value("gender", 0));
        user->profile.set_model(body.value("model", 0));
        user->account.hasPlayer = true;
        _users.Save();
        Log("{} is now {}", user->Uid(), nickname);
        return Answer({{"code", 200}, {"message", ""}});
    }

private:
    /// A new login token only where the client has none that still works.
    WebReply SignIn(User& user, bool newToken) {
        // A new token is saved at once and voids the old one, whereas a login by token returns the
        // same one. The passport changes either way.
        const auto token = newToken ? _users.IssueToken(user) : user.account.token;
        const auto passport = _users.IssuePassport(user);
        Log("{} has signed in", user.Uid());
        return Answer({{"code", 200},
                       {"message", ""},
                       {"data",
                        {{"token", token},
                         {"gateUrl", _gate},
                         {"hasPlayer", user.account.hasPlayer},
                         {"hasVerified", user.account.verified},
                         {"connectPassport", passport}}}});
    }

    Users& _users;
    std::string _gate;
    std::string _signingKey;
    std::string _reviewPhone;
    std::string _reviewPassword;
    std::string _smsCode;
};

}  // namespace

void ServeLoginService(HttpsServer& server, ClientSettings& settings, Users& users, const std::string& gate,
                       const std::string& smsCode) {
    settings.Set("login_url", server.Url());
    // Each handler holds a share of the service, which keeps it alive after this function returns.
    // `users` is only referenced and must outlive the handlers.
    const auto service = std::make_shared<LoginService>(
        users, gate, settings.SetSecret("login_signing_key", "xxxxxxxxx"),
        settings.SetSecret("review_phone", "199########"), settings.SetSecret("review_password", "####"), smsCode);
    const std::pair<const char*, WebReply (LoginService::*)(const Json&)> paths[] = {
        {"/Account/SendSMSToken4Login", &LoginService::SendCode},
        {"/Account/LoginBySMS", &LoginService::LoginBySms},
        {"/Account/LoginByToken", &LoginService::LoginByToken},
        {"/Account/LoginByGuest", &LoginService::LoginByGuest},
        {"/Account/LoginByPWD", &LoginService::LoginByPassword},
        {"/Account/VerifyIdCard", &LoginService::VerifyIdCard},
        {"/Account/CreatePlayer", &LoginService::CreatePlayer},
    };
    for (const auto& [path, serve] : paths) {
        server.Handle("POST", path, [service, serve](const WebRequest& request) {
            // Malformed JSON throws here, and a body that is no object does so below, so the
            // service's methods can count on an object.
            const auto body = Json::parse(request.body);
            if (!body.is_object()) throw nlohmann::json::type_error::create(302, "the body is no object", nullptr);
            return ((*service).*serve)(body);
        });
    }
}

}  // namespace vantoro::sandbox
