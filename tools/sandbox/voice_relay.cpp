/*
 * Relays voice datagrams among the UDP addresses that have joined one channel. One receive at a
 * time fills the shared buffer and sender address, Handle sorts the datagram by kind, and only
 * then does the next receive start. A sender must join with a signed token before its audio is
 * forwarded, and must renew that token before it expires. A timer sweeps out expired and silent
 * members every second. Both paths share the member map without a lock, so they must run on one
 * thread.
 */
#include "sandbox/voice_relay.h"

#include <array>

#include <asio/ip/udp.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "protocol/voice_datagram.h"

namespace vantoro::sandbox {
namespace {

using Kind = VoiceDatagram::Kind;
using Reason = VoiceDatagram::Reason;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds SWEEP_EVERY{1};

std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string AddressOf(const asio::ip::udp::endpoint& endpoint) {
    return fmt::format("{}:{}", endpoint.address().to_string(), endpoint.port());
}

}  // namespace

// `expiry` is Unix time, to compare with tokens; `heard` is on the steady clock, so that setting
// the system clock cannot make a member look silent.
struct VoiceRelay::Member {
    asio::ip::udp::endpoint endpoint;
    std::string channel;
    std::uint32_t uid = 0;
    std::int64_t expiry = 0;
    Clock::time_point heard;
};

struct VoiceRelay::State {
    explicit State(asio::io_context& context)
        : socket(context, asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), 0)), sweep(context) {}

    asio::ip::udp::socket socket;
    asio::steady_timer sweep;
    /// Larger than any datagram that it reads, so that a longer one is seen whole and dropped.
    std::array<char, 4 * VoiceDatagram::MAX_BYTES> buffer;
    /// Of the datagram being handled.
    asio::ip::udp::endpoint from;
    /// By "host:port".
    std::map<std::string, Member> members;
};

VoiceRelay::VoiceRelay(Loop& loop, std::string appId)
    : _appId(std::move(appId)), _state(std::make_unique<State>(loop.Context())) {
    // A fresh key each run: tokens signed by an earlier run no longer match.
    std::array<unsigned char, 32> key;
    RAND_bytes(key.data(), key.size());
    _key.assign(reinterpret_cast<const char*>(key.data()), key.size());
    _port = _state->socket.local_endpoint().port();
    Receive();
    Sweep();
}

VoiceRelay::~VoiceRelay() = default;

std::string VoiceRelay::IssueToken(const std::string& channel, std::uint32_t uid, std::int64_t expiry) const {
    return VoiceToken{.uid = uid, .expiry = expiry, .signature = Signature(channel, uid, expiry)}.Text();
}

std::map<std::uint32_t, int> VoiceRelay::Members(const std::string& channel) const {
    std::map<std::uint32_t, int> members;
    for (const auto& [_, member] : _state->members) {
        if (member.channel == channel) ++members[member.uid];
    }
    return members;
}

std::string VoiceRelay::Signature(const std::string& channel, std::uint32_t uid, std::int64_t expiry) const {
    // The line breaks keep the fields apart: without them channel "a1" with uid 23 and channel
    // "a12" with uid 3 would be signed as the same text.
    const std::string signed_ = fmt::format("{}\n{}\n{}\n{}", _appId, channel, uid, expiry);
    std::array<unsigned char, 32> digest;
    unsigned int size = 0;
    HMAC(EVP_sha256(), _key.data(), static_cast<int>(_key.size()),
         reinterpret_cast<const unsigned char*>(signed_.data()), signed_.size(), digest.data(), &size);
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

bool VoiceRelay::IsValid(const std::string& token, const std::string& channel, std::uint32_t uid) const {
    const auto parsed = VoiceToken::Parse(token);
    // The expiry is signed but not compared with the clock here; Join and Renew do that
    // themselves.
    return parsed && parsed->uid == uid && parsed->signature == Signature(channel, uid, parsed->expiry);
}

void VoiceRelay::Receive() {
    _state->socket.async_receive_from(asio::buffer(_state->buffer), _state->from,
                                      [this](const asio::error_code& error, std::size_t size) {
                                          // Comes when the socket is closed, by which time the
                                          // relay may be gone, so nothing of `this` may be
                                          // touched.
                                          if (error == asio::error::operation_aborted) return;
                                          if (!error) Handle(std::string(_state->buffer.data(), size));
                                          Receive();
                                      });
}

void VoiceRelay::Handle(const std::string& bytes) {
    const std::string address = AddressOf(_state->from);
    const auto datagram = VoiceDatagram::Decode(bytes, false);
    if (!datagram) return;  // garbage is dropped
    if (datagram->kind == Kind::Join) return Join(*datagram);
    const auto found = _state->members.find(address);
    if (found == _state->members.end()) {
        // A client that the relay has let go, or never knew: it has to join again.
        if (datagram->kind != Kind::Leave) Reply({.kind = Kind::Refused, .reason = Reason::Unknown});
        return;
    }
    Member& member = found->second;
    member.heard = Clock::now();
    // Remove erases the entry that `member` refers to, so nothing may use it afterwards. An
    // expired member is let go whatever it sent, even a renewal.
    if (member.expiry <= UnixNow()) return Remove(address, static_cast<std::uint8_t>(Reason::Expired));
    switch (datagram->kind) {
        case Kind::Audio:
            return Forward(member, *datagram);
        case Kind::Renew:
            return Renew(member, *datagram);
        case Kind::Leave:
            return Remove(address, std::nullopt);
        default:
            return;
    }
}

void VoiceRelay::Join(const VoiceDatagram& join) {
    const std::string address = AddressOf(_state->from);
    if (join.appId != _appId || !IsValid(join.token, join.channel, join.uid)) {
        return Reply({.kind = Kind::Refused, .reason = Reason::BadToken});
    }
    const auto expiry = VoiceToken::Parse(join.token)->expiry;
    if (expiry <= UnixNow()) return Reply({.kind = Kind::Refused, .reason = Reason::Expired});
    if (const auto known = _state->members.find(address); known != _state->members.end()) {
        // A join sent again, when the first answer was lost.
        if (known->second.channel == join.channel && known->second.uid == join.uid) {
            known->second.expiry = expiry;
            return Reply({.kind = Kind::Joined, .uid = join.uid});
        }
        // The address moves to another channel or uid, so its old channel first hears that it has
        // gone.
        Remove(address, std::nullopt);
    }
    Reply({.kind = Kind::Joined, .uid = join.uid});
    // Introduces the newcomer and the members to each other. If 1003 joins 1001 and 1002, it hears
    // of both, and each of them hears of 1003. It goes into the map only after the loop, or it
    // would be introduced to itself.
    for (const auto& [other, member] : _state->members) {
        if (member.channel != join.channel) continue;
        Reply({.kind = Kind::User, .uid = member.uid});
        SendTo(other, {.kind = Kind::User, .uid = join.uid});
    }
    _state->members[address] = {
        .endpoint = _state->from, .channel = join.channel, .uid = join.uid, .expiry = expiry, .heard = Clock::now()};
}

void VoiceRelay::Forward(Member& from, const VoiceDatagram& audio) {
    VoiceDatagram forwarded = audio;
    // Taken from the join, so a sender cannot speak under another's uid.
    forwarded.uid = from.uid;
    const std::string bytes = forwarded.Encode(true);
    for (const auto& [address, member] : _state->members) {
        // Compares entries, not uids: a user who has joined from two addresses is heard at the
        // other one.
        if (&member == &from || member.channel != from.channel) continue;
        asio::error_code ignored;
        _state->socket.send_to(asio::buffer(bytes), member.endpoint, 0, ignored);
    }
}

void VoiceRelay::Renew(Member& member, const VoiceDatagram& renew) {
    const std::string address = AddressOf(_state->from);
    const auto parsed = VoiceToken::Parse(renew.token);
    // IsValid comes first because it is false for a token that does not parse, which keeps
    // `parsed` from being read when empty. A failed renewal ends the membership at once, even if
    // the old token still had time left.
    if (!IsValid(renew.token, member.channel, member.uid) || parsed->expiry <= UnixNow()) {
        return Remove(address, static_cast<std::uint8_t>(Reason::BadToken));
    }
    member.expiry = parsed->expiry;
    Reply({.kind = Kind::Renewed});
}

void VoiceRelay::Remove(const std::string& address, std::optional<std::uint8_t> refusal) {
    const auto found = _state->members.find(address);
    if (found == _state->members.end()) return;
    // Copied because it is needed after the erase, which comes first so that the loop below does
    // not notify the leaver.
    const Member gone = found->second;
    _state->members.erase(found);
    asio::error_code ignored;
    if (refusal) {
        const VoiceDatagram refused{.kind = Kind::Refused, .reason = Reason{*refusal}};
        // Uses the stored endpoint, not `from`: a sweep calls this too, when `from` may be some
        // other datagram's sender.
        _state->socket.send_to(asio::buffer(refused.Encode(true)), gone.endpoint, 0, ignored);
    }
    for (const auto& [other, member] : _state->members) {
        if (member.channel == gone.channel) SendTo(other, {.kind = Kind::Gone, .uid = gone.uid});
    }
}

void VoiceRelay::Sweep() {
    const auto now = Clock::now();
    // Collected first, as Remove erases from the map that the loop walks. A member last heard
    // exactly 10 s ago stays; beyond that it goes at the next sweep, without a message to itself.
    std::vector<std::pair<std::string, std::optional<std::uint8_t>>> gone;
    for (const auto& [address, member] : _state->members) {
        if (member.expiry <= UnixNow()) {
            gone.emplace_back(address, static_cast<std::uint8_t>(Reason::Expired));
        } else if (now - member.heard > SILENCE) {
            gone.emplace_back(address, std::nullopt);
        }
    }
    for (const auto& [address, refusal] : gone) Remove(address, refusal);
    _state->sweep.expires_after(SWEEP_EVERY);
    _state->sweep.async_wait([this](const asio::error_code& error) {
        if (!error) Sweep();
    });
}

void VoiceRelay::SendTo(const std::string& address, const VoiceDatagram& datagram) {
    const auto member = _state->members.find(address);
    if (member == _state->members.end()) return;
    asio::error_code ignored;
    _state->socket.send_to(asio::buffer(datagram.Encode(true)), member->second.endpoint, 0, ignored);
}

// Answers whoever sent the datagram being handled, member or not, so it has a meaning only inside
// Handle.
void VoiceRelay::Reply(const VoiceDatagram& datagram) {
    asio::error_code ignored;
    _state->socket.send_to(asio::buffer(datagram.Encode(true)), _state->from, 0, ignored);
}

}  // namespace vantoro::sandbox
