/*
 * Builds the world's systems from a list of types. `GetSystems` names the types and `InOrder`
 * makes one new object of each, so the order in the source is the order in the vector, and each
 * call gives its caller a fresh set to own.
 */
#include "framework/core/ecs/system.h"
#include "world/systems/character_basics_state_behavior.h"
#include "world/systems/character_basics_state_controller.h"
#include "world/systems/character_move_behavior.h"
#include "world/systems/character_move_controller.h"
#include "world/systems/emotion_sys.h"
#include "world/systems/football/foot_ball_controll.h"
#include "world/systems/football/foot_ball_field_controll.h"
#include "world/systems/football/foot_ball_move_behavior.h"
#include "world/systems/friend_sys.h"
#include "world/systems/game_camera_behavior.h"
#include "world/systems/interaction_controller.h"
#include "world/systems/people_animation_behavior.h"
#include "world/systems/people_model_behavior.h"
#include "world/systems/player_animation_controller.h"
#include "world/systems/player_banned_post_controller.h"
#include "world/systems/player_free_move_controller.h"
#include "world/systems/player_motion_detection_controller.h"
#include "world/systems/player_move_behavior.h"
#include "world/systems/player_move_controller.h"
#include "world/systems/player_room_controller.h"
#include "world/systems/prop_model_behavior.h"
#include "world/systems/tent_behavior.h"
#include "world/systems/tent_info_controller.h"

namespace vantoro {
namespace {

// The comma fold runs from left to right, so `InOrder<A, B>()` gives A at index 0 and B at index
// 1. Each type needs a constructor that can be called without arguments.
template <class... Systems>
std::vector<std::unique_ptr<ISystem>> InOrder() {
    // Filled by moves, since an initializer list would have to copy the unique pointers.
    std::vector<std::unique_ptr<ISystem>> systems;
    (systems.push_back(std::make_unique<Systems>()), ...);
    return systems;
}

}  // namespace

std::vector<std::unique_ptr<ISystem>> SystemFactory::GetSystems() {
    // The types up to `InteractionController` take indices 0 to 13, and the `...Behavior` types
    // follow from 14 to 22. Moving a name here moves its system in the result.
    return InOrder<CharacterBasicsStateController, PlayerAnimationController, PlayerMoveController,
                   PlayerFreeMoveController, CharacterMoveController, FootBallFieldControll, FootBallControll,
                   FriendSys, PlayerRoomController, EmotionSys, PlayerMotionDetectionController,
                   PlayerBannedPostController, TentInfoController, InteractionController, PlayerMoveBehavior,
                   CharacterMoveBehavior, FootBallMoveBehavior, CharacterBasicsStateBehavior, PeopleModelBehavior,
                   PeopleAnimationBehavior, GameCameraBehavior, PropModelBehavior, TentBehavior>();
}

}  // namespace vantoro
