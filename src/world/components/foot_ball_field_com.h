#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/ecs/entity.h"
#include "protocol/base.pb.h"

namespace vantoro {

/// A player on the pitch: the side and the profile that the client shows.
struct FootBallFileldTeamInfo {
    /// True for red, false for blue.
    bool IsRed = false;
    msg::basePlayer BasePlayer;
};

/// The pitch's roster as this client knows it, by uid, on the own avatar. Entries are shared with the football
/// chat screen, which keeps them while it is open.
struct FootBallFieldCom final : IComponent {
    using Team = std::map<std::string, std::shared_ptr<FootBallFileldTeamInfo>>;

    void Reset() override { ClearInfo(); }
    void ClearInfo() { FootBallFieldTeam->clear(); }

    /// Overwrites the side and profile of a player already listed.
    void AddPlayer(const msg::basePlayer& basePlayer, bool isRed);
    void RemovePlayer(const std::string& uid) { FootBallFieldTeam->erase(uid); }

    /// Handed to the side choice and the chat screen as it is, not as a copy.
    std::shared_ptr<Team> FootBallFieldTeam = std::make_shared<Team>();
};

/// Marks an avatar that configurations may name as a pitch player; nothing reads it.
struct FootBallFieldPlayerCom final : IComponent {
    void Reset() override {}
};

}  // namespace vantoro
