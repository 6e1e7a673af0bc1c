#pragma once

#include <memory>
#include <string>

#include "framework/core/events/base_event_args.h"
#include "protocol/base.pb.h"

// The events of the social screens. Each says whether it is queued (`Fire`) or delivered at once (`FireNow`).
namespace vantoro {

/// Queued.
struct AddFriendCommand : EventArgs<AddFriendCommand> {
    std::string uid;
};

/// Queued: accept or ignore a request to be friends.
struct ApplyAddFriendCommand : EventArgs<ApplyAddFriendCommand> {
    std::string ApplyId;
    bool IsApply = false;
};

/// Queued.
struct DeleteFriendCommand : EventArgs<DeleteFriendCommand> {
    std::string uid;
};

/// Queued: set the own mood; with both empty, remove it.
struct ChangeEmotionCommand : EventArgs<ChangeEmotionCommand> {
    std::string emoji;
    std::string content;
};

/// Queued: a line for the team room's chat.
struct SendMsgCommand : EventArgs<SendMsgCommand> {
    std::string content;
    std::string msgId;
};

/// At once: switch do-not-disturb.
struct LeaveMeAloneReqEvent : EventArgs<LeaveMeAloneReqEvent> {};

/// At once: the touch that is ending chose a seat, and is no tap on an avatar.
struct InteractionPlayerEvent : EventArgs<InteractionPlayerEvent> {};

/// Queued: a chat bubble over an avatar.
struct AddPlayerBubbleMsgEvent : EventArgs<AddPlayerBubbleMsgEvent> {
    std::string uid;
    std::string msgInfo;
};

/// Queued: a notice waits for the marquee.
struct NoticeEvent : EventArgs<NoticeEvent> {};

/// At once: the new hint of the board's input.
struct ChangdeBoardInputTextEvent : EventArgs<ChangdeBoardInputTextEvent> {
    std::string ChangdeText;
};

/// At once: a tab of the board was chosen.
struct CommentBoardTabEvent : EventArgs<CommentBoardTabEvent> {
    int CurTabIndex = 0;
};

/// At once: a post of the board was deleted.
struct DelCommentEvent : EventArgs<DelCommentEvent> {
    std::string VtMesID;
    int Index = 0;
};

/// At once: like a star's post, or take the like back.
struct LikeStarFeelingReqEvent : EventArgs<LikeStarFeelingReqEvent> {
    msg::MsgLikeStarFeelingReq LikeStarFeelingReq;
};

/// At once: delete a star's post.
struct StarFeelingDelReqEvent : EventArgs<StarFeelingDelReqEvent> {
    std::shared_ptr<msg::vtMes> VtMes;
};

/// At once: a show's reservation changed.
struct RefReserveTagEvent : EventArgs<RefReserveTagEvent> {
    std::string ShowID;
    int State = 0;
};

/// At once: the same, by star.
struct RefReservedMapEvent : EventArgs<RefReservedMapEvent> {
    std::string StarID;
    int State = 0;
};

/// At once: show or hide the star list behind a profile.
struct ShowCelebrityEvent : EventArgs<ShowCelebrityEvent> {
    bool IsShow = false;
};

/// At once: open a star's profile.
struct ShowCelebrityInfoEvent : EventArgs<ShowCelebrityInfoEvent> {
    std::shared_ptr<msg::StarDSV> CurStarDSV;
};

}  // namespace vantoro
