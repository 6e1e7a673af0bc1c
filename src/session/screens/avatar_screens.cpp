/*
 * Registers the two avatar panels, the gender tab and the name widget in one call, before the
 * templates that use them are built.
 */
#include "session/screens/avatar_screens.h"

#include "engine/scene/template.h"
#include "session/screens/choice_player_model_panel.h"
#include "session/screens/choice_player_model_tab.h"
#include "session/screens/confirm_name_panel.h"
#include "session/screens/player_name_item.h"

namespace vantoro {

void RegisterAvatarScreens() {
    RegisterBehaviours<ChoicePlayerModelPanel, ChoicePlayerModelTab, ConfirmNamePanel, PlayerNameItem>();
}

}  // namespace vantoro
