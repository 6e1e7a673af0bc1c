/*
 * Moves the user from one space to another through a chain of requests and replies. A command is
 * confirmed if it asks for that, checked locally and sent as a want-enter request; its reply leads
 * to the leave request, and the leave reply to the enter request. The enter reply brings up the
 * black mask and then changes the scene state. The ready request and its reply end the chain. The
 * steps are static and share the target in `_curGoForward`, the flags for a pending request and a
 * forced move, and the load phase.
 */
#include <fmt/format.h>

#include "engine/core/text.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/log/vanto_exception.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/panels/black_mask_panel.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_tool.h"
#include "session/net/net.h"
#include "world/components/place_com.h"
#include "world/player_helper.h"

namespace vantoro {
namespace {

/// The enter reply's text of this code is shown in a dialog.
constexpr int DIALOG_CODE = 4554;
// U+00A0 looks like a space but allows no line break at it.
constexpr char NO_BREAK_SPACE[] = "\u00A0";

// The parts of a scene code, kept as text since the ids are only compared and passed on.
struct SceneCode {
    std::string colmar;
    std::string town;
    std::string space;
};

/// Null unless it has the three parts of "colmar-town-space". The space id is the rest, whatever it holds.
std::optional<SceneCode> ParseSceneCode(const std::string& code) {
    // "01-02-a-b" gives colmar "01", town "02" and space "a-b", as only the first two dashes
    // split. Without a first dash `second` becomes npos as well, so one check covers both
    // failures. Empty parts are let through.
    const auto first = code.find('-');
    const auto second = first == std::string::npos ? first : code.find('-', first + 1);
    if (second == std::string::npos) return std::nullopt;
    return SceneCode{code.substr(0, first), code.substr(first + 1, second - first - 1), code.substr(second + 1)};
}

// Null for a town that has no scene state, which callers have to check. The launcher, login and
// loading states are not reachable by town.
std::optional<SceneState> StateOfTown(const std::string& town) {
    if (town == GameSpaceInfo::HOME_TOWN) return SceneState::HomeState;
    if (town == GameSpaceInfo::SQUARE_TOWN) return SceneState::SquareState;
    if (town == GameSpaceInfo::COFFEE_SHOP_TOWN) return SceneState::CoffeeShopState;
    if (town == GameSpaceInfo::TENT_TOWN) return SceneState::TentInsideState;
    return std::nullopt;
}

const std::string& Uid() {
    return AccountManager::Instance().Uid();
}

// Empty when no town is set; used only in log lines.
std::string CurrentTown() {
    return GameSpaceInfo::Instance().CurrentTownId.value_or("");
}

/// Lets the pitch know that the user walks off it, when the own avatar is not playing there.
void ExitFootBallRange() {
    // The world, the avatar or its PlaceCom may be absent; then no event is fired.
    const auto* world = Vantoro::Init().EcsWorld.Get();
    const auto* player = world ? world->GetPlayerEntity() : nullptr;
    const auto* place = player ? player->GetComponent<PlaceCom>() : nullptr;
    if (place && place->CurPlayerPlace == PlayerPlace::Nil)
        Vantoro::Init().Event->FireNow(EnterSGRangeReqEvent{.IsEnter = false});
}

/// An action that closes the mask and, once it has closed, runs `then`.
Action CloseMaskThen(Action then) {
    // `then` is held by value, because the action can run after this function has returned.
    return {&Vantoro::Init(), [then = std::move(then)] {
                Vantoro::Init().Event->Fire(BlackMaskEvent{.isOpen = false, .ShowTweenEndAct = then});
            }};
}

}  // namespace

// The release handles of these three are not stored in `_unListen`, so DestroyEventListen does not
// touch them.
void SceneStateTool::AddEnterSceneResp() {
    auto& net = *Vantoro::Init().Net;
    net.Listen<msg::MsgEnterScenceResp>(&Vantoro::Init(), &SceneStateTool::EnterSceneRespCallBack);
    net.Listen<msg::MsgSceneReadyResp>(&Vantoro::Init(), &SceneStateTool::SceneReadyRespByServer);
    net.Listen<msg::MsgLeaveScenceResp>(&Vantoro::Init(), &SceneStateTool::MsgLeaveScenceResp);
}

// Each handle is kept so that DestroyEventListen can undo exactly what is added here.
void SceneStateTool::AddEventListen() {
    auto& root = Vantoro::Init();
    _unListen.push_back(root.Net->Listen<msg::MsgScenePush>(&root, &SceneStateTool::ScenePushByServer));
    _unListen.push_back(root.Net->Listen<msg::MsgPosResp>(&root, &SceneStateTool::OnPosRespByServer));
    _unSubscribe.push_back(root.Event->Subscribe<GoToSpaceCommand>(&root, &SceneStateTool::GoToSpaceCommandCallBack));
    _unSubscribe.push_back(root.Event->Subscribe<AccountUpdateEvent>(&root, &SceneStateTool::AccountUpdateCallBack));
}

void SceneStateTool::DestroyEventListen() {
    // Both lists are emptied before their handles run, so a repeated call releases nothing twice.
    for (const auto& release : std::exchange(_unListen, {})) release();
    for (const auto& release : std::exchange(_unSubscribe, {})) release();
}

// Drops what an unfinished change leaves behind. With `isWantEnterSend` still true, WantEnterReq
// would return at once and no new target could be asked for. `_curGoForward` and the load phase
// are not reset.
void SceneStateTool::ForgetSpaceChange() {
    enterSceneResp.reset();
    isWantEnterSend = false;
    _isServerSend = false;
}

void SceneStateTool::GoToSpaceCommandCallBack(const GoToSpaceCommand& command) {
    GoToSpace(command);
}

void SceneStateTool::GoToSpace(const GoToSpaceCommand& command) {
    if (!command.isNeedConfirm) return GoToSceneState(command);
    // A home is the user's own when its space id equals the user's uid; this picks the title and
    // whether the pitch is told.
    const bool isOwnHome = GameSpaceInfo::IsHomeSence(command.townId) && command.spaceId == Uid();
    // The command is captured by value, since the dialog outlives this call.
    Vantoro::Init().UIToast->ShowConfirmPanel({.title = isOwnHome ? "回我的小屋" : "去" + command.targetScenceName,
                                               .action = {&Vantoro::Init(),
                                                          [command, isOwnHome] {
                                                              if (isOwnHome) ExitFootBallRange();
                                                              GoToSceneState(command);
                                                          }},
                                               .isShowCancel = true,
                                               .isTips = false});
}

void SceneStateTool::GoToSceneState(const GoToSpaceCommand& command) {
    // The local check comes first, so a target refused here costs no request.
    if (!CheckCanTryEnterByClient(command)) return;
    SendWantEnterSceneReqToServer(command.colmarID, command.townId, command.spaceId);
}

bool SceneStateTool::CheckCanTryEnterByClient(const GoToSpaceCommand& command) {
    return CheckCanTryEnterByClient(command.colmarID, command.townId, command.spaceId);
}

bool SceneStateTool::CheckCanTryEnterByClient(const std::string& colmarID, const std::string& townId,
                                              const std::string& spaceId) {
    std::optional<std::string> errorString;
    // On refusal the reason comes back in `errorString`; without one the toast text is empty.
    if (GameSpaceInfo::Instance().CheckTownIdAndSpaceId(colmarID, townId, spaceId, errorString)) return true;
    Vantoro::Init().UIToast->Toast(errorString.value_or(""));
    return false;
}

void SceneStateTool::SendWantEnterSceneReqToServer(const std::string& colmarID, const std::string& targetTownId,
                                                   const std::string& targetSpaceId) {
    const auto forward = fmt::format("{}-{}-{}", colmarID, targetTownId, targetSpaceId);
    // A home needs no want-enter request, so the target has to be stored here: MsgLeaveScenceReq
    // takes no argument and reads `_curGoForward`.
    if (!GameSpaceInfo::IsHomeSence(targetTownId)) return WantEnterReq(forward);
    _curGoForward = forward;
    VantoLog::Debug("目标场景为小屋 省略跳转场景第一步  target:" + forward);
    MsgLeaveScenceReq();
}

void SceneStateTool::WantEnterReq(const std::string& forward) {
    // While a reply is pending, further requests are dropped together with their targets, so
    // `_curGoForward` is not overwritten here before the leave request uses it.
    if (isWantEnterSend) return;
    isWantEnterSend = true;
    _curGoForward = forward;
    msg::MsgWantEnterReq request;
    request.set_forward(forward);
    Vantoro::Init().Net->SendAndListen<msg::MsgWantEnterResp>(
        request, &Vantoro::Init(), [](const msg::MsgWantEnterResp& reply) {
            // Cleared before the code is looked at, so that a refused target does not block the
            // next attempt.
            isWantEnterSend = false;
            const auto& status = reply.codemsg();
            if (status.code() == 200) return MsgLeaveScenceReq();
            Vantoro::Init().UIToast->ToastErrorCode(status);
            VantoLog::error(fmt::format("跳转场景第一步 目标场景不可去:{}  msg:{}", status.code(), status.codemsg()));
        });
    VantoLog::Debug("跳转场景第一步 请求目标场景是否可以去(跳转小屋不需要走这步)  target:" + forward);
}

void SceneStateTool::MsgLeaveScenceReq() {
    // What goes on only within this space stops before the server hears that the user leaves it.
    Vantoro::Init().Event->FireNow(ExitSceneEvent{});
    msg::MsgLeaveScenceReq request;
    request.set_forward(_curGoForward);
    Vantoro::Init().Net->Send(request);
    VantoLog::Debug("跳转场景第二步 请求离开当前场景:" + CurrentTown());
}

void SceneStateTool::MsgLeaveScenceResp(const msg::MsgLeaveScenceResp& resp) {
    const auto& status = resp.codemsg();
    if (status.code() != 200) {
        Vantoro::Init().UIToast->ToastErrorCode(status);
        VantoLog::error(
            fmt::format("跳转场景第二步 请求离开当前场景失败 场景id:{}  code:{}", CurrentTown(), status.code()));
        return;
    }
    // Each successful leave reply sets this anew. It has to be stored before the enter request
    // goes out, because the handling of the enter reply chooses its path by it.
    _isServerSend = status.serverforce();
    if (_isServerSend) VantoLog::error("服务器主动推送进入目标场景 重新请求第三步:" + resp.forward());
    // The target is taken from the reply, not from `_curGoForward`, so the server's answer decides
    // where the user goes.
    MsgEnterScenceReq(resp.forward());
}

void SceneStateTool::EnterSceneRespCallBack(const msg::MsgEnterScenceResp& data) {
    // A reply that arrives during loading is parked until SendSceneReadyReqToServer replays it.
    // There is one slot, so of several replies the last one counts.
    if (senceStateLoadCourse == SenceStateLoadCourse::Loading) {
        VantoLog::error("当场景还在加载中时，搁置清场请求");
        enterSceneResp = data;
        return;
    }
    // A failed reply names the target to try instead, and the chain starts again with a want-enter
    // request for it.
    if (!EnterSceneRespByServer(data)) {
        VantoLog::error("跳转场景第三步 请求进入目标场景失败  尝试跳转服务器返回目标场景:" + data.forward());
        WantEnterReq(data.forward());
        return;
    }
    // A code that names no space, or a town without a state, would leave the mask closed over the old space.
    const auto code = ParseSceneCode(data.forward());
    if (!code || !StateOfTown(code->town)) {
        VantoLog::error("场景跳转命令的ID没有对应的状态切换！" + data.forward());
        return;
    }
    Vantoro::Init().Event->Fire(ClearTeamRoomInfoCommand{});

    const auto forward = data.forward();
    const bool isMaskOpen = Vantoro::Init().UIRoot->GetTargetPanelIsOpen<BlackMaskPanel>();
    const Action change{&Vantoro::Init(), [forward] { MsgEnterScenceRespChangScene(forward); }};
    // Four things decide the path: whether the server forced the move, whether a mask is open,
    // whose mask it is and, later, the load phase. With no mask open, the scene changes only after
    // one has been shown and closed; an open one may allow the change at once.
    if (!_isServerSend) {
        if (!isMaskOpen) {
            ShowBlackMaskPanel(CloseMaskThen({&Vantoro::Init(), [forward] {
                                                  // The flag is read again here, since another leave
                                                  // reply may have set it while the mask was moving.
                                                  // In that case the change goes ahead only if the
                                                  // phase is still Loading.
                                                  if (!_isServerSend) {
                                                      MsgEnterScenceRespChangScene(forward);
                                                      VantoLog::Debug("切换到指定场景状态:" + forward);
                                                  } else if (senceStateLoadCourse == SenceStateLoadCourse::Loading) {
                                                      MsgEnterScenceRespChangScene(forward);
                                                  }
                                              }}));
        } else {
            MsgEnterScenceRespChangScene(forward);
            VantoLog::error("切换场景 服务器没发过来对应的bool值又或者是客户端有问题 存在了两次请求回复但此界面未关闭");
        }
    } else if (!isMaskOpen) {
        // Unlike the unforced path, `change` looks at no flag again when it runs.
        ShowBlackMaskPanel(CloseMaskThen(change));
    } else if (_isBlackMaskPanel) {
        // The open mask was put up by ShowBlackMaskPanel, so it already belongs to a space change
        // and the scene can change under it.
        MsgEnterScenceRespChangScene(forward);
    } else {
        // A mask opened for something else carries no action of this change, so it is hidden and
        // shown again with one.
        Vantoro::Init().UIRoot->Hide<BlackMaskPanel>();
        ShowBlackMaskPanel(CloseMaskThen(change));
    }
    // Reached from every branch above; from here on, a further enter reply is parked for as long
    // as the phase stays Loading.
    senceStateLoadCourse = SenceStateLoadCourse::Loading;
}

bool SceneStateTool::EnterSceneRespByServer(const msg::MsgEnterScenceResp& data) {
    const auto& status = data.codemsg();
    // HandleError returns true for an error code. A failure is shown to the user below, so the
    // caller only has to log it and choose the next target.
    if (!VantoException::HandleError(status.code())) {
        VantoLog::Debug("进入场景成功");
        return true;
    }
    if (status.code() == DIALOG_CODE) {
        Vantoro::Init().UIToast->ShowConfirmPanel(
            {.title = text::Replace(status.codemsg(), " ", NO_BREAK_SPACE), .isShowCancel = false, .isTips = true});
    } else {
        Vantoro::Init().UIToast->Toast(status.codemsg());
    }
    return false;
}

void SceneStateTool::ShowBlackMaskPanel(const Action& onShowAct) {
    // Marks the mask as this chain's own, which EnterSceneRespCallBack reads when it finds a mask
    // already open.
    _isBlackMaskPanel = true;
    Vantoro::Init().UIRoot->Show<BlackMaskPanel>({}, onShowAct);
}

void SceneStateTool::MsgEnterScenceRespChangScene(const std::string& forward) {
    const auto code = ParseSceneCode(forward);
    if (!code) return VantoLog::error("场景跳转命令的ID没有对应的状态切换！" + forward);
    // The ids are stored before the state changes, so the new state finds them in place. The
    // scene's name is not known yet; the ready reply brings it.
    GameSpaceInfo::Instance().SetGameSpaceInfo(code->colmar, code->town, code->space, std::nullopt);
    ChangeSceneState(code->town);
}

void SceneStateTool::ChangeSceneState(const std::string& sceneIndex) {
    const auto state = StateOfTown(sceneIndex);
    if (!state) return VantoLog::error("场景跳转命令的ID没有对应的状态切换！" + sceneIndex);
    Vantoro::Init().sceneFsmComponent->ChangeSceneState(*state, true);
}

void SceneStateTool::SendSceneReadyReqToServer() {
    if (enterSceneResp) {
        // A parked reply means that the user is to move on again, so no ready request is sent for
        // this scene. The slot is emptied before the replay because EnterSceneRespCallBack may
        // park the reply once more, and clearing it afterwards would lose it.
        const auto parked = *std::exchange(enterSceneResp, std::nullopt);
        EnterSceneRespCallBack(parked);
        return;
    }
    Vantoro::Init().Net->Send(msg::MsgSceneReadyReq{});
    VantoLog::Debug("跳转场景第四步 目标场景准备就绪");
}

void SceneStateTool::SceneReadyRespByServer(const msg::MsgSceneReadyResp& data) {
    const auto& status = data.codemsg();
    if (status.code() != 200) {
        Vantoro::Init().UIToast->ToastErrorCode(status);
        VantoLog::error(fmt::format("跳转场景第四步 失败  code: {}", status.code()));
        return;
    }
    const auto code = ParseSceneCode(data.sceneindex());
    if (!code) return VantoLog::error("跳转场景第四步 场景ID错误:" + data.sceneindex());
    // Writes the space info a second time, now with the name and with the ids as the server
    // reports them.
    GameSpaceInfo::Instance().SetGameSpaceInfo(code->colmar, code->town, code->space, data.scenename());
    VantoLog::Debug("跳转场景第四步 切换场景");
}

}  // namespace vantoro
