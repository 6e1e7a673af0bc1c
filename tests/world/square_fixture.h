/*
 * Sets up a client that stands in a real square while the test itself plays the server. The
 * constructor fixes the clock, delivers a layout with one tent and one bench, and answers the
 * client's requests step by step until the avatar is in place. Tests that derive from it start
 * from that state, with the load's errors already taken from the log.
 */
#pragma once

#include "engine/core/time.h"
#include "framework/core/ecs/ecs_world.h"
#include "support/connected_test.h"
#include "world/space_fixture.h"

namespace vantoro {

inline constexpr char SQUARE_CODE[] = "101-02-02";
inline constexpr char TENT[] = "101-04-5";
/// A park bench for two, its seats 0 and 1.
inline constexpr char BENCH[] = "bench-a";
/// A moment of the device's clock, in Unix seconds.
inline constexpr std::int64_t NOW = 1'700'000'000;

// The tent's dead time is 1,800 seconds after NOW, at 1,700,001,800, so it still lies ahead while
// the clock stands near NOW.
inline msg::MsgTentDetailsPush Details(const std::string& owner, int inside = 0, const std::string& ownerUid = "u9") {
    msg::MsgTentDetailsPush push;
    push.set_spaceid(TENT);
    push.set_spacename("星星营地");
    push.set_spaceonwername(owner);
    push.set_spaceownermodel(101);
    push.set_spacenumnow(inside);
    push.set_deadtime(NOW + 1800);
    push.set_spaceowneruid(ownerUid);
    return push;
}

/// The real square, on a scripted server that has put one tent there, with the user's avatar standing in it.
class InTheSquareTest : public ConnectedTest {
protected:
    InTheSquareTest() {
        // The clock is set first, so that times counted from NOW do not depend on when the test is
        // run.
        WallClock::Set(WallClock::TimePoint(std::chrono::seconds(NOW)));
        CopyBundles();
        StartResources();
        AccountManager::Instance().AccountInfo.set_uid(UID);
        msg::MsgDynamicConfigPush config;
        auto& buildings = *config.add_aboutbuild();
        buildings.set_senceid(SQUARE_CODE);
        auto& tent = *buildings.add_buildinglist()->mutable_normal();
        tent.set_id(TENT);
        tent.set_entity(4);
        tent.set_style(1);
        tent.mutable_pos()->set_x(24000);
        tent.mutable_pos()->set_z(24000);
        auto& seats = *config.add_aboutinteraction();
        seats.set_senceid(SQUARE_CODE);
        auto& bench = *seats.add_interactionlist();
        bench.mutable_normal()->set_id(BENCH);
        bench.mutable_normal()->set_entity(5);
        bench.mutable_normal()->set_style(11);
        bench.mutable_normal()->mutable_pos()->set_x(16000);
        bench.mutable_normal()->mutable_pos()->set_z(20000);
        Deliver(config);

        SceneStateTool::MsgEnterScenceReq(SQUARE_CODE);
        Reply(NextRequest<msg::MsgEnterScenceReq>(), EnterReply(SQUARE_CODE));
        // The load gets at most 300 steps of 0.05, which is 15 seconds of the client's time, and
        // the loop ends early once the square is reached. The tent and ready requests are answered
        // only after it.
        for (int i = 0; i < 300 && Root().sceneFsmComponent->GetCurrentState() != SceneState::SquareState; ++i) {
            Advance(0.05f);
        }
        Reply(NextRequest<msg::MsgGetTentDetailsReq>(), msg::MsgGetTentDetailsResp{});
        msg::MsgSceneReadyResp ready;
        ready.set_sceneindex(SQUARE_CODE);
        ready.set_scenename("春日广场");
        Reply(NextRequest<msg::MsgSceneReadyReq>(), ready);
        msg::MsgScenePush arrival;
        arrival.set_kind(1);
        *arrival.add_playerlist() = Player(UID, 24000, 20000);
        Deliver(arrival);
        Advance(1);
        for (const auto& error : log.TakeErrors()) EXPECT_THAT(error, SpaceContentNote());
    }

    // Looks the tent up anew on each call and dereferences the result, so it may be called only
    // while the tent is in the square.
    static IEntity& Tent() { return *Root().EcsWorld->GetEntityByNetID(TENT); }
};

}  // namespace vantoro
