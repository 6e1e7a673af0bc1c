#pragma once

#include <optional>
#include <string>
#include <string_view>

// The bodies that the login service takes and the replies it gives. A body is one JSON object with its members in the
// order declared here; a text that is not set goes out as null.
namespace vantoro {

using OptionalText = std::optional<std::string>;

/// `phoneNum` is "+86" and 11 digits; what is posted carries it only inside a signed token.
struct SendSMSCodeRequest {
    std::string ToJson() const;

    OptionalText phoneNum;
};

struct SMSLoginRequest {
    std::string ToJson() const;

    OptionalText phoneNum;
    /// The four characters of the SMS, trimmed.
    OptionalText code;
    OptionalText push_id;
    OptionalText versionName;
    int versionCode = 0;
    /// The distribution channel.
    OptionalText channel;
};

struct TokenLoginRequest {
    std::string ToJson() const;

    OptionalText token;
    OptionalText push_id;
    OptionalText versionName;
    int versionCode = 0;
    OptionalText channel;
};

struct GuestLoginRequest {
    std::string ToJson() const;

    /// The service makes an avatar for the guest at once.
    bool isAutoCreatePlayer = false;
    OptionalText push_id;
    OptionalText versionName;
    int versionCode = 0;
    OptionalText channel;
};

/// `phoneNum` is the 11 digits alone.
struct PWDLoginRequest {
    std::string ToJson() const;

    OptionalText phoneNum;
    /// Trimmed.
    OptionalText pwd;
    OptionalText push_id;
    OptionalText versionName;
    int versionCode = 0;
    OptionalText channel;
};

/// The legal name and the identity-card number, both trimmed.
struct VerifyIDRequest {
    std::string ToJson() const;

    OptionalText token;
    OptionalText realName;
    OptionalText cardno;
};

struct CreatePlayerRequest {
    std::string ToJson() const;

    OptionalText token;
    OptionalText nickname;
    int gender = 0;
    /// A row of the character model table.
    int model = 0;
};

struct HttpLoginResp {
    /// 200 on success; otherwise `message` is for the user.
    int code = 0;
    std::string message;
};

struct LoginResponse {
    /// Kept for the next launch's token login.
    std::string token;
    /// The game server, as "host:port".
    std::string gateUrl;
    bool hasPlayer = false;
    /// The account has passed the real-name check.
    bool hasVerified = false;
    /// For the game server's handshake and every ping.
    std::string connectPassport;
};

struct HttpLoginResponse : HttpLoginResp {
    LoginResponse data;
};

/// Read by member name; a member that is absent or null keeps its default. Empty for a body that is not a JSON object
/// or holds a member of the wrong type.
template <class T>
std::optional<T> ReadLoginReply(std::string_view body);

}  // namespace vantoro
