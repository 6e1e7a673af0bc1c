#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "framework/core/events/base_event_args.h"
#include "framework/core/log/error_code_table.h"
#include "framework/ui/confirm_panel_config.h"

// The events of the framework and the session. Each says whether it is queued (`Fire`) or delivered at once
// (`FireNow`).
namespace vantoro {

/// At once.
struct ToastEvent : EventArgs<ToastEvent> {
    std::string ToastMsg;
    bool IsLong = false;
};

/// At once: opens a dialog.
struct ConfirmEvent : EventArgs<ConfirmEvent> {
    std::optional<vantoro::ConfirmPanelConfig> ConfirmPanelConfig;
    std::string ID;
    bool IsTips = false;
};

/// At once.
struct CloseConfirmEvent : EventArgs<CloseConfirmEvent> {
    std::string ID;
};

/// At once: the soft keyboard's new height in design units, 0 when it has closed.
struct KeyBoardEvent : EventArgs<KeyBoardEvent> {
    float KeyBoardHeight = 0;
};

/// Queued: opens the transition mask on a new space, or closes it over the old one.
struct BlackMaskEvent : EventArgs<BlackMaskEvent> {
    bool isOpen = false;
    Action ShowTweenEndAct;
};

/// Queued: auto-wander was switched.
struct FreeMoveEVent : EventArgs<FreeMoveEVent> {
    bool IsOpenFreeMove = false;
};

/// Queued: a request ended with a failed status.
struct VantoExceptionEvent : EventArgs<VantoExceptionEvent> {
    int code = 0;
    /// Unless it is given, the error-code table's text.
    std::string describe = ErrorCodeTable::GetMsg(code);
};

/// Queued: the connection opened or was lost.
struct NetConnectEvent : EventArgs<NetConnectEvent> {
    bool isConnect = false;
    bool IsManualClose = false;
    bool IsClearToken = false;
};

/// Queued: the connection is open, and the handshake can begin.
struct NetReceiveSignEvent : EventArgs<NetReceiveSignEvent> {};

enum class LoginType { Unkown = 0, VerityCode = 1, Token = 2, Guest = 3, PWD = 4 };

/// Queued: a login succeeded.
struct LoginEvent : EventArgs<LoginEvent> {
    /// True when the player exists already.
    bool isNeedCreate = false;
    vantoro::LoginType LoginType{};
};

/// Queued.
struct LoginFailEvent : EventArgs<LoginFailEvent> {
    LoginType LoginLoginType{};
    int ErrorCode = 0;
};

/// Queued: the signed-in user's profile arrived or changed.
struct AccountUpdateEvent : EventArgs<AccountUpdateEvent> {};

/// Queued: the avatar of a new account has been made.
struct CreatePlayerSuccessEvent : EventArgs<CreatePlayerSuccessEvent> {};

/// Queued: the friend list has been fetched anew.
struct FriendDataUpdateEvent : EventArgs<FriendDataUpdateEvent> {};

/// Not fired at present.
struct RefOnLineCountEvent : EventArgs<RefOnLineCountEvent> {
    int count = 0;
};

/// Queued: a friend left the list.
struct EventRefFriendUI : EventArgs<EventRefFriendUI> {
    std::string PlayerUID;
};

/// Queued: the microphone permission is granted.
struct RequestSuccMicEvent : EventArgs<RequestSuccMicEvent> {};

/// Queued or at once: travel to a space.
struct GoToSpaceCommand : EventArgs<GoToSpaceCommand> {
    std::string colmarID;
    std::string townId;
    std::string spaceId;
    std::string targetScenceName;
    bool isNeedConfirm = false;
};

/// Not fired at present.
struct DoenloadABEvent : EventArgs<DoenloadABEvent> {
    bool isSucceed = false;
};

/// Not fired at present.
struct DownloadServerVersionEvent : EventArgs<DownloadServerVersionEvent> {
    bool isSucceed = false;
};

}  // namespace vantoro
