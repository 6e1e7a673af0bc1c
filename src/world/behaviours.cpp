/*
 * Registers the types of the world part by listing them as template arguments. Behaviours, panels
 * and their elements go to RegisterBehaviours, while the components that entities carry go to
 * ComponentFactory. The function holds no state and has no branches; its effect lies in the two
 * registries. It has to run before a template that uses one of these types is built.
 */
#include "world/behaviours.h"

#include "engine/scene/template.h"
#include "world/components/appear_heart_com.h"
#include "world/components/avatar_markers.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_ani_com.h"
#include "world/components/character_info_com.h"
#include "world/components/character_model_com.h"
#include "world/components/character_move_com.h"
#include "world/components/cloud_creator.h"
#include "world/components/foot_ball_com.h"
#include "world/components/foot_ball_field_com.h"
#include "world/components/foot_print_com.h"
#include "world/components/friend_com.h"
#include "world/components/game_joystick.h"
#include "world/components/heart_effect.h"
#include "world/components/interaction_info_com.h"
#include "world/components/object_rotation.h"
#include "world/components/place_com.h"
#include "world/components/player_collider_go_to_space.h"
#include "world/components/player_gesture_com.h"
#include "world/components/player_interaction_trigger.h"
#include "world/components/player_room_com.h"
#include "world/components/prop_model_com.h"
#include "world/components/public_mic.h"
#include "world/components/rotate.h"
#include "world/components/tent_com.h"
#include "world/components/trigger_com.h"
#include "world/screens/change_effect_panel.h"
#include "world/screens/chat_panel.h"
#include "world/screens/choice_square_panel.h"
#include "world/screens/confirm_foot_ball_panel.h"
#include "world/screens/edit_tent_panel.h"
#include "world/screens/end_hire_tent_panel.h"
#include "world/screens/end_tent_hint_panel.h"
#include "world/screens/enter_tent_hint_panel.h"
#include "world/screens/friend_action_panel.h"
#include "world/screens/game_background_panel.h"
#include "world/screens/hire_tent_panel.h"
#include "world/screens/loading_panel.h"
#include "world/screens/map_panel.h"
#include "world/screens/map_points.h"
#include "world/screens/member_portrait_info.h"
#include "world/screens/msg_info.h"
#include "world/screens/online_place_item.h"
#include "world/screens/player_chat_system.h"
#include "world/screens/sence_online_card.h"
#include "world/screens/setting_tent_name_panel.h"
#include "world/screens/tent_info_ui.h"
#include "world/screens/user_guide_panel.h"
#include "world/systems/football/foot_ball_enter_trigger.h"
#include "world/systems/football/foot_ball_field.h"
#include "world/systems/football/foot_ball_trigger.h"

namespace vantoro {

// A new type needs its header included above and its name in the list that fits its kind. Nothing
// here checks for completeness: a type left out still compiles, and the gap shows only when
// something asks for it at run time.
void RegisterWorldBehaviours() {
    // Behaviours of objects in the world and on the map, such as triggers, rotation and the
    // football field.
    RegisterBehaviours<GameJoystick, ObjectInteractionInfo, PlayerColliderGoToSpace, Rotate, TentInfoUI, MapPlayerPoint,
                       MapPanelTentPoint, CloudCreator, ObjectRotation, FootBallEnterTrigger, FootBallField,
                       HeartEffect, FootBallTrigger, PlayerInteractionTrigger, PublicMic>();
    RegisterBehaviours<ChatPanel, MemberPortraitInfo, MsgInfo, MemberInfoPanel, FriendActionPanel>();
    // These are entity components, not behaviours, so they go to the factory. AppearHeartCom and
    // ChairPosCom, for example, derive from IComponent and are cleaned up through Reset. Markers
    // without data, such as CelebrityCom, are listed too, because their presence on an entity is
    // all they say; the first four types share the header avatar_markers.h.
    ComponentFactory::Register<PlayerComponent, CharacterComponent, CelebrityCom, PlayerBannedPostCom, CharacterInfoCom,
                               CharacterModelCom, CharacterMoveCom, CharacterAniCom, PlaceCom, PlayerRoomCom,
                               ChairPosCom, AppearHeartCom, InteractionInfoCom, PropModelCom, TeenagerCom, TentCom,
                               FriendCom, PlayerGestureCom, FootPrintCom, TriggerCom, FootBallFieldCom,
                               FootBallFieldPlayerCom, FootBallCom>();
    // Panels are listed together with the smaller elements. OnlinePlaceItem is also held by the
    // rows of the star list, so removing it here would reach beyond the world's screens.
    RegisterBehaviours<LoadingPanel, GameBackgroundPanel, ChangeEffectPanel, PlayerChatSystem, HireTentPanel,
                       EnterTentHintPanel, EndTentHintPanel, EditTentPanel, SettingTentNamePanel, EndHireTentPanel,
                       MapPanel, ChoiceSquarePanel, SquareInfoElement, FriendHeadElement, FriendCountElement,
                       UserGuidePanel, OnlinePlaceItem, ConfirmFootBallPanel>();
    // Two types from one header; each has to be named, as registering one does not cover the
    // other.
    RegisterBehaviours<SenceOnlineCardBig, SenceOnlineCardSmall>();
}

}  // namespace vantoro
