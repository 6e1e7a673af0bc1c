#pragma once

#include <array>

#include "engine/core/time.h"
#include "world/components/character_move_com.h"
#include "world/components/game_joystick.h"
#include "world/space_fixture.h"

namespace vantoro {

/// A sample of a position report: x, z and y in thousandths, and the yaw in thousandths of a degree.
using Sample = std::array<int, 4>;

inline std::vector<Sample> Samples(const msg::MsgPosReq& report) {
    std::vector<Sample> samples;
    for (const auto& pos : report.allpos()) samples.push_back({pos.posx(), pos.posy(), pos.posz(), pos.rotation()});
    return samples;
}

/// Within a thousandth, since a walked distance is a sum of floats.
MATCHER_P(IsSample, expected, fmt::format("is near ({})", fmt::join(expected, ", "))) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (std::abs(arg[i] - expected[i]) > 1) return false;
    }
    return true;
}

/// Standing in the real home, on the real scene with its joystick and camera, at (7.5, 4) facing +z.
class WalkTest : public SpaceChangeTest {
protected:
    WalkTest() : SpaceChangeTest(RealSpaceStates) {
        SceneStateTool::MsgEnterScenceReq(HOME);
        Enter(HOME, SceneState::HomeState);
        AppearInSpace({Player(UID, 7500, 4000, 0)});
        Advance(0.5f);
        TakeContentErrors();
        Settle();
    }

    static IEntity& Me() { return *Root().EcsWorld->GetPlayerEntity(); }
    static Vec3 Where() { return Me().GetSceneObject().Position(); }
    static ui::Joystick& Stick() { return *GameJoystick::Init()->Joystick; }

    /// Frames of one fixed step each, so that each fixed step is followed by one move.
    void Steps(int count) {
        while (count-- > 0) engine->Frame(Time::FIXED_STEP);
    }

    /// The next report is the first of a fresh batch of ten, and its position is compared with the one here.
    void Settle() {
        Root().Event->FireNow(ConstraintClearPlayerPosEvent{});
        Root().Event->FireNow(PushPlayerPosEvent{});
        while (NextRequest<msg::MsgPosReq>().allpos_size() != 1) {
        }
    }

    void TakeContentErrors() {
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, SpaceContentNote());
    }
};

}  // namespace vantoro
