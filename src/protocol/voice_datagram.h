#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vantoro {

/// One datagram between a voice client and the voice relay. A client keeps one socket for each channel; the relay
/// knows it by its address once it has joined. Numbers are big-endian.
///
///     kind    what follows
///     Join    uid (32), app id, channel, token (each a 16-bit length and the bytes)
///     Joined  uid (32): the relay has taken the member
///     Refused reason (8): the member is not, or no longer, in the channel
///     User    uid (32): another member is in the channel
///     Gone    uid (32): another member has left it
///     Audio   from the client: sequence (16) and an Opus packet; from the relay the speaker's uid (32) comes first
///     Renew   token; the relay answers Renewed or Refused
///     Leave, Ping, Renewed: nothing
struct VoiceDatagram {
    enum class Kind : std::uint8_t { Join = 1, Joined, Refused, User, Gone, Audio, Renew, Renewed, Leave, Ping };
    enum class Reason : std::uint8_t { BadToken = 1, Expired = 2, Unknown = 3 };

    /// The largest that either side sends or reads.
    static constexpr std::size_t MAX_BYTES = 1400;

    Kind kind = Kind::Ping;
    std::uint32_t uid = 0;
    std::uint16_t sequence = 0;
    Reason reason = Reason::Unknown;
    std::string appId;
    std::string channel;
    std::string token;
    /// An Opus packet.
    std::string audio;

    /// `fromRelay` tells the two forms of an audio datagram apart.
    std::string Encode(bool fromRelay = false) const;
    /// Nothing for bytes that are not a whole datagram of a known kind.
    static std::optional<VoiceDatagram> Decode(std::string_view bytes, bool fromRelay);
};

/// What a voice token says of itself: "uid.expiry.signature", the expiry in Unix seconds. The relay alone can check
/// the signature; a client reads the expiry to renew in time.
struct VoiceToken {
    std::uint32_t uid = 0;
    std::int64_t expiry = 0;
    std::string signature;

    std::string Text() const;
    static std::optional<VoiceToken> Parse(std::string_view text);
};

// ---- The forms ----

namespace voice_wire {

class Writer {
public:
    void Byte(std::uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void Short(std::uint16_t value) {
        Byte(value >> 8);
        Byte(value & 0xFF);
    }
    void Long(std::uint32_t value) {
        Short(value >> 16);
        Short(value & 0xFFFF);
    }
    void Text(std::string_view text) {
        Short(static_cast<std::uint16_t>(text.size()));
        _bytes.append(text);
    }
    void Rest(std::string_view bytes) { _bytes.append(bytes); }
    std::string Take() { return std::move(_bytes); }

private:
    std::string _bytes;
};

/// Every read past the end fails the whole datagram.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    bool Byte(std::uint8_t& value) {
        if (_bytes.empty()) return false;
        value = static_cast<std::uint8_t>(_bytes.front());
        _bytes.remove_prefix(1);
        return true;
    }
    bool Short(std::uint16_t& value) {
        std::uint8_t high = 0, low = 0;
        if (!Byte(high) || !Byte(low)) return false;
        value = static_cast<std::uint16_t>(high << 8 | low);
        return true;
    }
    bool Long(std::uint32_t& value) {
        std::uint16_t high = 0, low = 0;
        if (!Short(high) || !Short(low)) return false;
        value = static_cast<std::uint32_t>(high) << 16 | low;
        return true;
    }
    bool Text(std::string& text) {
        std::uint16_t size = 0;
        if (!Short(size) || _bytes.size() < size) return false;
        text = _bytes.substr(0, size);
        _bytes.remove_prefix(size);
        return true;
    }
    std::string Rest() { return std::string(std::exchange(_bytes, {})); }
    bool AtEnd() const { return _bytes.empty(); }

private:
    std::string_view _bytes;
};

}  // namespace voice_wire

inline std::string VoiceDatagram::Encode(bool fromRelay) const {
    voice_wire::Writer out;
    out.Byte(static_cast<std::uint8_t>(kind));
    switch (kind) {
        case VoiceDatagram::Kind::Join:
            out.Long(uid);
            out.Text(appId);
            out.Text(channel);
            out.Text(token);
            break;
        case VoiceDatagram::Kind::Joined:
        case VoiceDatagram::Kind::User:
        case VoiceDatagram::Kind::Gone:
            out.Long(uid);
            break;
        case VoiceDatagram::Kind::Refused:
            out.Byte(static_cast<std::uint8_t>(reason));
            break;
        case VoiceDatagram::Kind::Audio:
            if (fromRelay) out.Long(uid);
            out.Short(sequence);
            out.Rest(audio);
            break;
        case VoiceDatagram::Kind::Renew:
            out.Text(token);
            break;
        case VoiceDatagram::Kind::Renewed:
        case VoiceDatagram::Kind::Leave:
        case VoiceDatagram::Kind::Ping:
            break;
    }
    return out.Take();
}

inline std::optional<VoiceDatagram> VoiceDatagram::Decode(std::string_view bytes, bool fromRelay) {
    if (bytes.size() > MAX_BYTES) return std::nullopt;
    voice_wire::Reader in(bytes);
    VoiceDatagram datagram;
    std::uint8_t kind = 0;
    if (!in.Byte(kind)) return std::nullopt;
    datagram.kind = VoiceDatagram::Kind{kind};
    bool whole = false;
    switch (datagram.kind) {
        case VoiceDatagram::Kind::Join:
            whole = in.Long(datagram.uid) && in.Text(datagram.appId) && in.Text(datagram.channel) &&
                    in.Text(datagram.token);
            break;
        case VoiceDatagram::Kind::Joined:
        case VoiceDatagram::Kind::User:
        case VoiceDatagram::Kind::Gone:
            whole = in.Long(datagram.uid);
            break;
        case VoiceDatagram::Kind::Refused: {
            std::uint8_t reason = 0;
            whole = in.Byte(reason);
            datagram.reason = VoiceDatagram::Reason{reason};
            break;
        }
        case VoiceDatagram::Kind::Audio:
            whole = (!fromRelay || in.Long(datagram.uid)) && in.Short(datagram.sequence) && !in.AtEnd();
            datagram.audio = in.Rest();
            break;
        case VoiceDatagram::Kind::Renew:
            whole = in.Text(datagram.token);
            break;
        case VoiceDatagram::Kind::Renewed:
        case VoiceDatagram::Kind::Leave:
        case VoiceDatagram::Kind::Ping:
            whole = true;
            break;
        default:
            return std::nullopt;
    }
    if (!whole || !in.AtEnd()) return std::nullopt;
    return datagram;
}

inline std::string VoiceToken::Text() const {
    return std::to_string(uid) + "." + std::to_string(expiry) + "." + signature;
}

inline std::optional<VoiceToken> VoiceToken::Parse(std::string_view text) {
    const auto first = text.find('.');
    const auto second = first == text.npos ? text.npos : text.find('.', first + 1);
    if (second == text.npos) return std::nullopt;
    VoiceToken token;
    const auto number = [](std::string_view digits, auto& value) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
    };
    if (!number(text.substr(0, first), token.uid) ||
        !number(text.substr(first + 1, second - first - 1), token.expiry)) {
        return std::nullopt;
    }
    token.signature = text.substr(second + 1);
    if (token.signature.empty()) return std::nullopt;
    return token;
}

}  // namespace vantoro
