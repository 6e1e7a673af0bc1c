#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bench/fresh_folder.h"
#include "engine/core/engine.h"
#include "engine/core/lifetime.h"
#include "protocol/base.pb.h"
#include "sandbox/sandbox.h"

namespace vantoro::bench {

/// The whole client, signed in on a sandbox of its own, standing in the spring square among the sandbox's residents,
/// every one of them shown. Headless unless it is `drawn`.
class CrowdedSquare {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60;
    /// A resident's client reports ten samples every ten fixed steps.
    static constexpr int FRAMES_PER_BATCH = 12;

    /// The user's id.
    static constexpr char ME[] = "onlooker";

    CrowdedSquare(int residents, bool drawn);
    ~CrowdedSquare();

    /// Goes to another space as a tap would, and waits there until the mask has gone. The home is "201", "01", the
    /// user's id.
    void Go(const std::string& colmar, const std::string& town, const std::string& space);
    /// Every resident walks on by one batch of samples, which the server relays.
    void WalkResidents();
    void Frame();
    /// The player lists through which the square was filled, as the server sent them.
    const std::vector<msg::MsgScenePush>& PlayerLists() const { return _playerLists; }

private:
    /// Runs frames until `done` holds. Throws when it has waited in vain.
    void RunUntil(const std::function<bool()>& done, const char* what);

    FreshFolder _folder;
    std::optional<Engine> _engine;
    std::unique_ptr<sandbox::Sandbox> _sandbox;
    std::vector<msg::MsgScenePush> _playerLists;
    Scope _listening;
};

}  // namespace vantoro::bench
