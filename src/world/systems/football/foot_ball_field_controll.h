#pragma once

#include <vector>

#include "framework/core/ecs/system.h"
#include "framework/core/release_handle.h"

namespace msg {
class MsgEnterSoccerGroundResp;
class MsgLeaveScenceResp;
class MsgQuitSoccerGroundResp;
class MsgSoccerGroundPush;
class soccerPlayer;
}  // namespace msg

namespace vantoro {

struct EnterSGRangeReqEvent;
struct EQSoccerGroundReqEvent;
struct FootBallFieldCom;

/// The football pitch: tells the server when the user comes near it, sends the join and quit requests of a side,
/// and keeps the roster of the pitch on the own avatar from the server's pushes. A player who leaves the space stops
/// reporting on the pitch as the leave is asked for, and leaves the match's room once it is granted, before the change
/// of space clears the team room. It reacts to events and messages only. Owned by the world of a space. Main thread.
class FootBallFieldControll final : public BaseController {
public:
    bool IsCareEntity(const IEntity& entity) const override;
    void Start() override;
    void Destroy() override;

    /// Empties the roster and takes the ball away.
    static void QuitFootBallRange();

private:
    void EnterSGRangeReq(const EnterSGRangeReqEvent& notice);
    static void EnterFootBallSelectTeamEvent();
    void EQSoccerGroundReq(const EQSoccerGroundReqEvent& request);
    void EnterSoccerGroundResp(const msg::MsgEnterSoccerGroundResp& reply);
    void QuitSoccerGroundResp(const msg::MsgQuitSoccerGroundResp& reply);
    static void SoccerGroundPush(const msg::MsgSoccerGroundPush& push);
    void ExitScene();
    /// Lets the pitch reports go unless a quit or a leave still holds them.
    void ReleaseReports() const;
    void LeaveScenceResp(const msg::MsgLeaveScenceResp& reply);

    static void SetRedBlueTeam(const msg::soccerPlayer& player);
    static void Element(const msg::soccerPlayer& player);

    static FootBallFieldCom* Roster();

    std::vector<UnSubscribe> unSubscribes;
    std::vector<UnListen> unListens;
    /// The side of the last join request.
    bool isRed = false;
    /// Between an entry notice and a leave notice.
    bool _isFootBallScope = false;
    /// The user has asked to leave the space while playing, and the pitch reports are held until the server answers.
    bool _isLeavingSpace = false;
    /// The exit point has asked to quit the match, and holds the pitch reports until the server answers.
    bool _isQuitting = false;
};

}  // namespace vantoro
