/*
 * Turns the request records into JSON bodies and reply bodies back into records. On the way out,
 * each `ToJson` lists its members and `Write` makes the text; `ordered_json` keeps them in the
 * order listed, where the plain `json` type would sort them by name. On the way in,
 * `ReadLoginReply` parses, the `Read` overload for the record picks the members, and `Take` checks
 * each type. A wrong type travels as an exception no further than `ReadLoginReply`, which answers
 * with an empty optional.
 */
#include "session/account/login_records.h"

#include <nlohmann/json.hpp>

namespace vantoro {
namespace {

using Json = nlohmann::ordered_json;

// Keeps an unset text apart from an empty one: the first is written as null, the second as "".
Json Text(const OptionalText& text) {
    return text ? Json(*text) : Json(nullptr);
}

std::string Write(const Json& object) {
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Leaves `member` as it is when the object lacks the name or holds null there; throws on the wrong type.
template <class T>
void Take(const Json& object, const char* name, T& member) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return;
    // `bool` has to come before the arithmetic branch, because it counts as arithmetic too and
    // would then be asked for an integer. A 0 or 1 is refused as a flag.
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) throw std::invalid_argument(name);
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Refuses a number in quotes, and also one written with a fraction: 200 passes, 200.0 does
        // not.
        if (!found->is_number_integer()) throw std::invalid_argument(name);
    } else {
        if (!found->is_string()) throw std::invalid_argument(name);
    }
    member = found->get<T>();
}

void Read(const Json& object, HttpLoginResp& reply) {
    Take(object, "code", reply.code);
    Take(object, "message", reply.message);
}

void Read(const Json& object, HttpLoginResponse& reply) {
    // The cast selects the overload for the base record. Without it the call would pick this same
    // function and never end.
    Read(object, static_cast<HttpLoginResp&>(reply));
    const auto data = object.find("data");
    // A reply without `data` is still a good one, such as a refusal with only a code and a
    // message. The members of `data` then keep their defaults.
    if (data == object.end() || data->is_null()) return;
    if (!data->is_object()) throw std::invalid_argument("data");
    Take(*data, "token", reply.data.token);
    Take(*data, "gateUrl", reply.data.gateUrl);
    Take(*data, "hasPlayer", reply.data.hasPlayer);
    Take(*data, "hasVerified", reply.data.hasVerified);
    Take(*data, "connectPassport", reply.data.connectPassport);
}

}  // namespace

std::string SendSMSCodeRequest::ToJson() const {
    // A braced list whose items are all pairs headed by a string becomes a JSON object; any other
    // item in it would make the whole list an array.
    return Write({{"phoneNum", Text(phoneNum)}});
}

std::string SMSLoginRequest::ToJson() const {
    return Write({{"phoneNum", Text(phoneNum)},
                  {"code", Text(code)},
                  {"push_id", Text(push_id)},
                  {"versionName", Text(versionName)},
                  {"versionCode", versionCode},
                  {"channel", Text(channel)}});
}

std::string TokenLoginRequest::ToJson() const {
    return Write({{"token", Text(token)},
                  {"push_id", Text(push_id)},
                  {"versionName", Text(versionName)},
                  {"versionCode", versionCode},
                  {"channel", Text(channel)}});
}

std::string GuestLoginRequest::ToJson() const {
    return Write({{"isAutoCreatePlayer", isAutoCreatePlayer},
                  {"push_id", Text(push_id)},
                  {"versionName", Text(versionName)},
                  {"versionCode", versionCode},
                  {"channel", Text(channel)}});
}

std::string PWDLoginRequest::ToJson() const {
    return Write({{"phoneNum", Text(phoneNum)},
                  {"pwd", Text(pwd)},
                  {"push_id", Text(push_id)},
                  {"versionName", Text(versionName)},
                  {"versionCode", versionCode},
                  {"channel", Text(channel)}});
}

std::string VerifyIDRequest::ToJson() const {
    return Write({{"token", Text(token)}, {"realName", Text(realName)}, {"cardno", Text(cardno)}});
}

std::string CreatePlayerRequest::ToJson() const {
    return Write({{"token", Text(token)}, {"nickname", Text(nickname)}, {"gender", gender}, {"model", model}});
}

template <class T>
std::optional<T> ReadLoginReply(std::string_view body) {
    // With exceptions off, bad or empty text gives a discarded value, which is not an object and
    // so fails the next test.
    const auto object = Json::parse(body, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    T reply;
    try {
        Read(object, reply);
    } catch (const std::exception&) {
        // The record may be half filled by now, so it is dropped whole: a good `code` does not
        // survive a `token` of the wrong type.
        return std::nullopt;
    }
    return reply;
}

// The template's body is in this file, so other files can link only to the types named here. A new
// reply type needs a `Read` overload and a line like these.
template std::optional<HttpLoginResp> ReadLoginReply(std::string_view body);
template std::optional<HttpLoginResponse> ReadLoginReply(std::string_view body);

}  // namespace vantoro
