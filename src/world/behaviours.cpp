#include "world/behaviours.h"

#include "engine/scene/template.h"
#include "world/components/appear_heart_com.h"
#include "world/components/avatar_markers.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_ani_com.h"
#include "world/components/character_info_com.h"
#include "world/components/character_model_com.h"
#include "world/components/character_move_com.h"
#include "world/components/friend_com.h"
#include "world/components/game_joystick.h"
#include "world/components/interaction_info_com.h"
#include "world/components/place_com.h"
#include "world/components/player_collider_go_to_space.h"
#include "world/components/player_room_com.h"
#include "world/components/prop_model_com.h"
#include "world/components/rotate.h"
#include "world/components/tent_com.h"
#include "world/screens/change_effect_panel.h"
#include "world/screens/game_background_panel.h"
#include "world/screens/loading_panel.h"
#include "world/screens/player_chat_system.h"

namespace vantoro {

void RegisterWorldBehaviours() {
    RegisterBehaviours<GameJoystick, ObjectInteractionInfo, PlayerColliderGoToSpace, Rotate>();
    ComponentFactory::Register<PlayerComponent, CharacterComponent, CelebrityCom, PlayerBannedPostCom, CharacterInfoCom,
                               CharacterModelCom, CharacterMoveCom, CharacterAniCom, PlaceCom, PlayerRoomCom,
                               ChairPosCom, AppearHeartCom, InteractionInfoCom, PropModelCom, TeenagerCom, TentCom,
                               FriendCom>();
    RegisterBehaviours<LoadingPanel, GameBackgroundPanel, ChangeEffectPanel, PlayerChatSystem>();
}

}  // namespace vantoro
