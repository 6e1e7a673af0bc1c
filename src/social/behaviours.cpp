#include "social/behaviours.h"

#include "engine/scene/template.h"
#include "social/hud/character_name_ui.h"
#include "social/hud/player_head_feature_ui.h"
#include "social/hud/player_head_ui.h"

namespace vantoro {

void RegisterSocialBehaviours() {
    RegisterBehaviours<PlayerHeadUI, CharacterNameUI, PlayerHeadFeatureUI>();
}

}  // namespace vantoro
