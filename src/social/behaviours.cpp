/*
 * Registers the panels, rows and widgets of the social features by naming their classes as
 * template arguments, one call to a feature or to a few small ones.
 */
#include "social/behaviours.h"

#include "engine/scene/template.h"
#include "social/board/comment_board_panel.h"
#include "social/board/comment_item.h"
#include "social/board/comment_topic_item.h"
#include "social/bubbles/bubble_msg_info.h"
#include "social/bubbles/bubble_msg_input_panel.h"
#include "social/bubbles/bubble_msg_root_ui.h"
#include "social/friends/friend_list_panel.h"
#include "social/friends/mine_panel.h"
#include "social/friends/motify_account_panel.h"
#include "social/hud/character_name_ui.h"
#include "social/hud/foot_ball_chat_panel.h"
#include "social/hud/game_panel.h"
#include "social/hud/player_head_feature_ui.h"
#include "social/hud/player_head_ui.h"
#include "social/hud/player_icon_item.h"
#include "social/moderation/command_panel.h"
#include "social/moderation/kick_character_panel.h"
#include "social/moderation/punish_panel.h"
#include "social/moods/mood_bubble_ui.h"
#include "social/moods/mood_msg_input_panel.h"
#include "social/moods/pick_emotion_panel.h"
#include "social/notices/notice_panel.h"
#include "social/notices/notice_text_move.h"
#include "social/prompts/interaction_hint_panel.h"
#include "social/prompts/object_interaction_panel.h"
#include "social/prompts/player_interaction_panel.h"
#include "social/stage/public_mic_anchor_info.h"
#include "social/stage/public_mic_anchor_panel.h"
#include "social/stage/public_mic_apply_panel.h"
#include "social/stars/celebrity_apply_star_panel.h"
#include "social/stars/celebrity_dynamic_item.h"
#include "social/stars/celebrity_info_panel.h"
#include "social/stars/celebrity_item.h"
#include "social/stars/celebrity_panel.h"
#include "social/stars/celebrity_reserve_item.h"

namespace vantoro {

// A class that is missing from these lists is not registered by this function, so a new social
// panel or row needs its header above and its name below. No call uses the result of another; the
// grouping is for the reader.
void RegisterSocialBehaviours() {
    RegisterBehaviours<PlayerHeadUI, CharacterNameUI, PlayerHeadFeatureUI, KickCharacterPanel>();
    RegisterBehaviours<GamePanel, NoticePanel, NoticeTextMove>();
    RegisterBehaviours<BubbleMsgInputPanel, BubbleMsgRootUI, BubbleMsgInfo>();
    RegisterBehaviours<MoodBubbleUI, MoodMsgInputPanel, PickEmotionPanel>();
    // These three belong together: the board panel looks for a CommentTopicItem on each tab it
    // loads, and for CommentItem on its rows when it closes.
    RegisterBehaviours<CommentBoardPanel, CommentItem, CommentTopicItem>();
    RegisterBehaviours<CommandPanel, PunishPanel>();
    RegisterBehaviours<PublicMicAnchorPanel, PublicMicAnchorInfo, PublicMicApplyPanel>();
    RegisterBehaviours<CelebrityPanel, CelebrityItem, CelebrityInfoPanel, CelebrityDynamicItem, CelebrityReserveItem,
                       CelebrityApplyStarPanel>();
    RegisterBehaviours<PlayerInteractionPanel, ObjectInteractionPanel, InteractionHintPanel>();
    RegisterBehaviours<FootBallChatPanel, PlayerIconItem>();
    // FriendDetailPanel, FriendInfoCard, FriendOnlineCardItem and MineInfoCard have no include of
    // their own name; they come in through the headers above, so dropping one of those can break
    // this list.
    RegisterBehaviours<FriendDetailPanel, FriendInfoCard, FriendListPanel, FriendOnlineCardItem, MineInfoCard,
                       MinePanel, MotifyAccountPanel>();
}

}  // namespace vantoro
