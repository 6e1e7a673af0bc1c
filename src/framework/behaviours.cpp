/*
 * Hands the framework's behaviour classes to RegisterBehaviours in three groups: core and
 * platform, panels, and widgets. The lists are written by hand, so a new class that templates
 * should know has to be added to one of them.
 */
#include "framework/behaviours.h"

#include "framework/core/audio_player.h"
#include "framework/platform/android_plugin.h"
#include "framework/ui/panels/black_mask_panel.h"
#include "framework/ui/panels/confirm_panel.h"
#include "framework/ui/panels/secondary_confirmation_panel.h"
#include "framework/ui/panels/tab_control_panel.h"
#include "framework/ui/panels/toast_panel.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/widgets/adaptive_key_board_ui.h"
#include "framework/ui/widgets/avatar_widget.h"
#include "framework/ui/widgets/input_del_emoji.h"
#include "framework/ui/widgets/recycling_scroll_list.h"
#include "framework/ui/widgets/super_button.h"
#include "framework/ui/widgets/super_input_field.h"
#include "framework/ui/widgets/super_rich_input_field.h"

namespace vantoro {

void RegisterFrameworkBehaviours() {
    RegisterBehaviours<AndroidPlugin, AudioPlayer, IOSPlugin, UIRoot>();
    RegisterBehaviours<BlackMaskPanel, ConfirmItem, ConfirmPanel, SecondaryConfirmationPanel, TabControlItem,
                       TabControlPanel, ToastItem, ToastPanel>();
    // Some classes here, such as LongClick and MyInputField, have no include of their own name and
    // come in through the other headers, so an include that seems unused may still be needed.
    RegisterBehaviours<AdaptiveKeyBoardUI, AvatarWidget, CommentLoadingCard, InputDelEmoji, LongClick, MyInputField,
                       RecyclingScrollList, SuperButton, SuperButtonRich, SuperInputField, SuperRichInputField>();
}

}  // namespace vantoro
