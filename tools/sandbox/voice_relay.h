#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sandbox/loop.h"

namespace vantoro {
struct VoiceDatagram;
}

namespace vantoro::sandbox {

/// The voice service: a UDP relay on the loopback address that passes each member's voice on to the others in its
/// channel. It admits a member only with a token that it signed for that channel and user and that has not run out,
/// and lets the member go when the token runs out unrenewed or the member falls silent. Loop thread only, but for
/// `Port`.
class VoiceRelay {
public:
    /// Members that send nothing for this long are let go.
    static constexpr std::chrono::seconds SILENCE{10};

    /// `appId` is the one application that it serves. Throws when it cannot bind.
    VoiceRelay(Loop& loop, std::string appId);
    ~VoiceRelay();

    int Port() const { return _port; }
    /// A token for `uid` in `channel` until `expiry`, in Unix seconds.
    std::string IssueToken(const std::string& channel, std::uint32_t uid, std::int64_t expiry) const;
    /// The members of a channel, by their voice ids.
    std::map<std::uint32_t, int> Members(const std::string& channel) const;

private:
    struct State;
    struct Member;

    void Receive();
    void Handle(const std::string& bytes);
    void Join(const VoiceDatagram& join);
    void Forward(Member& from, const VoiceDatagram& audio);
    void Renew(Member& member, const VoiceDatagram& renew);
    /// Refused: tells the member why.
    void Remove(const std::string& address, std::optional<std::uint8_t> refusal);
    void Sweep();
    void SendTo(const std::string& address, const VoiceDatagram& datagram);
    void Reply(const VoiceDatagram& datagram);
    std::string Signature(const std::string& channel, std::uint32_t uid, std::int64_t expiry) const;
    bool IsValid(const std::string& token, const std::string& channel, std::uint32_t uid) const;

    std::string _appId;
    std::string _key;
    std::unique_ptr<State> _state;
    int _port = 0;
};

}  // namespace vantoro::sandbox
