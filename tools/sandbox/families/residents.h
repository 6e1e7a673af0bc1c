#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/families/presence.h"
#include "sandbox/loop.h"

namespace vantoro::sandbox {

/// Simulated users who stroll about the square and stop now and then, reported as a client reports its own avatar:
/// ten samples every fifth of a second while they walk, and a state block whenever they start or stop. They are in the
/// square from the start and never leave. Loop thread only, like the presence that they are part of.
class Residents {
public:
    static constexpr char SQUARE[] = "101-02-02";
    /// Ten fixed steps of the client.
    static constexpr std::chrono::milliseconds STEP{200};
    static constexpr int SAMPLES_PER_STEP = 10;
    /// In units a second, as fast as users walk.
    static constexpr float SPEED = 4;

    Residents(Loop& loop, Presence& presence, int count);
    ~Residents();

    /// Walks them on every `STEP` from now on.
    void Start();
    /// Walks all of them on by one step.
    void Walk();

private:
    struct Walker;
    struct Timer;

    void WalkOn(Walker& walker, Presence::Occupant& occupant);
    void Schedule();

    Presence& _presence;
    std::vector<Walker> _walkers;
    std::unique_ptr<Timer> _timer;
};

}  // namespace vantoro::sandbox
