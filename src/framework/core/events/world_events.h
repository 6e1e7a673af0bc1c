#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "framework/core/ecs/entity.h"
#include "framework/core/events/base_event_args.h"
#include "protocol/base.pb.h"

// The events of the shared world. They are delivered at once (`FireNow`) unless they say otherwise.
namespace vantoro {

struct FootBallFileldTeamInfo;
struct ObjectInteractions;

enum class CharacterAnimEnum { idle = 0, run = 1, sit = 2 };
enum class CharacterAnimBasicsEnum { BasicsAnim = 1 };

/// Asks for the own avatar's animation state to be sent to the server.
struct AnimStatusReqEvent : EventArgs<AnimStatusReqEvent> {
    /// Walking (1) or standing still (0).
    static AnimStatusReqEvent ForState(std::string uid, CharacterAnimEnum state) {
        return {.UID = std::move(uid), .CharacterAniStateEnum = state, .IsPlay = state != CharacterAnimEnum::idle};
    }

    /// Sitting down (2) or standing up (0).
    static AnimStatusReqEvent ForSeat(std::string uid, CharacterAnimEnum basics, std::string seatID, int index,
                                      Action success, Action fail) {
        return {.UID = std::move(uid),
                .CharacterAniStateEnum = basics,
                .IsPlay = static_cast<int>(basics),
                .SeatID = std::move(seatID),
                .SeatIndex = index,
                .SeatSuccessAct = std::move(success),
                .SeatFaileAct = std::move(fail)};
    }

    std::string UID;
    CharacterAnimEnum CharacterAniStateEnum{};
    vantoro::CharacterAnimBasicsEnum CharacterAnimBasicsEnum = vantoro::CharacterAnimBasicsEnum::BasicsAnim;
    int IsPlay = 0;
    std::string SeatID;
    int SeatIndex = 0;
    Action SeatSuccessAct;
    Action SeatFaileAct;
};

/// A body state that came with an avatar.
struct ChangeBasicsStateEvent : EventArgs<ChangeBasicsStateEvent> {
    std::string UID;
    msg::simpleSyncBlock Ssb;
};

/// Queued on a change of space, otherwise at once.
struct ClearTeamRoomInfoCommand : EventArgs<ClearTeamRoomInfoCommand> {};

/// Drops the own avatar's poses that are not yet reported.
struct ConstraintClearPlayerPosEvent : EventArgs<ConstraintClearPlayerPosEvent> {};

enum class ConstraintObject { Player = 0, Character = 1 };

/// Forces a pose on the own avatar (`Player`) or another (`Character`).
struct ConstraintPlayPosEvent : EventArgs<ConstraintPlayPosEvent> {
    Vec3 ConstraintPos{0};
    ConstraintObject ConstraintObjects{};
    std::string UID;
    Vec3 ConstraintRot{0};
};

/// The user came near the football pitch, or went away.
struct EnterSGRangeReqEvent : EventArgs<EnterSGRangeReqEvent> {
    bool IsEnter = false;
};

/// Join a side on the pitch, or leave it.
struct EQSoccerGroundReqEvent : EventArgs<EQSoccerGroundReqEvent> {
    /// The signed-in user.
    std::string UID;
    bool IsEnter = false;
    bool IsRed = false;
};

/// Offer the choice of a side.
struct EnterFootBallSelectTeamEvent : EventArgs<EnterFootBallSelectTeamEvent> {};

/// Suspends or resumes the move reports on the pitch.
struct FootBallMoveLockEvent : EventArgs<FootBallMoveLockEvent> {
    bool IsLock = false;
};

/// A goal, at the upper or the lower end.
struct FootBallEffectEvent : EventArgs<FootBallEffectEvent> {
    bool IsUpEffect = false;
};

/// A player joined or left the pitch.
struct FootBallChatPanelRefEvent : EventArgs<FootBallChatPanelRefEvent> {
    std::shared_ptr<vantoro::FootBallFileldTeamInfo> FootBallFileldTeamInfo;
    bool IsRemove = false;
};

/// An avatar's heart effect changes state.
struct HeartEffectTriggerEvent : EventArgs<HeartEffectTriggerEvent> {
    std::string UID;
    int State = 0;
};

/// Queued: rent a tent under a name.
struct HireTentEvent : EventArgs<HireTentEvent> {
    std::string hireTentNetID;
    std::string Tname;
};

/// An avatar sat down, which shifts what is shown over it, or stood up.
struct InteraciontOffsetEvent : EventArgs<InteraciontOffsetEvent> {
    std::string UID;
    Vec2 Offset{0};
};

/// The user chose a seat.
struct PlayerSeatEvent : EventArgs<PlayerSeatEvent> {
    int SeatIndex = 0;
    std::shared_ptr<vantoro::ObjectInteractions> ObjectInteractions;
};

/// Report the own pose now.
struct PushPlayerPosEvent : EventArgs<PushPlayerPosEvent> {};

/// Where the own avatar stands while it is near seats.
struct RefInteracionPanelEvent : EventArgs<RefInteracionPanelEvent> {
    Vec3 PlayerPos{0};
};

/// The own avatar exists.
struct SetPlayerEntityEvent : EventArgs<SetPlayerEntityEvent> {
    Ref<IEntity> PlayerEntity;
};

/// Leave the team room.
struct ExitTeamVoiceEvent : EventArgs<ExitTeamVoiceEvent> {};

/// Do-not-disturb went on or off.
struct PlayerBannedModeUIEvent : EventArgs<PlayerBannedModeUIEvent> {
    bool IsOpen = false;
};

/// Queued: somebody asks to be friends.
struct ReceiveAddFriendApplyEvent : EventArgs<ReceiveAddFriendApplyEvent> {
    std::string applyId;
    std::string uid;
};

/// Queued.
struct SomeOneChangeFriendStatusEvent : EventArgs<SomeOneChangeFriendStatusEvent> {
    std::string uid;
    int status = 0;
};

/// At once, as the client asks to leave the current space.
struct ExitSceneEvent : EventArgs<ExitSceneEvent> {};

/// Not fired at present.
struct EnterSceneFinishEvent : EventArgs<EnterSceneFinishEvent> {
    std::string Scene;
};

/// Not fired at present.
struct RoomMsgUpdateEvent : EventArgs<RoomMsgUpdateEvent> {};

}  // namespace vantoro
