#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "framework/core/release_handle.h"
#include "protocol/base.pb.h"

namespace vantoro {

class Entity;
struct AccountUpdateEvent;
struct GoToSpaceCommand;

/// The change of space: the client asks the game server, step by step, and the server decides where the user goes.
/// 1. want-enter (not for a home), 2. leave, 3. enter, 4. ready. Between the enter reply and the ready request the mask
/// closes, the scene state machine switches through the loading state, and the new space is built; the mask opens
/// when the own avatar appears in it. It also fills the entity world of a space with the avatars and props that the
/// server names. Everything is static and lives as long as the process. Main thread.
///
///     Vantoro::Init().Event->FireNow(GoToSpaceCommand{.colmarID = "102", .townId = "03", .spaceId = "03"});
class SceneStateTool {
public:
    enum class SenceStateLoadCourse { Loading = 0, Finished = 1 };

    /// `Loading` while a scene is being changed: an enter reply that comes then waits for the next space to be ready.
    static inline SenceStateLoadCourse senceStateLoadCourse = SenceStateLoadCourse::Finished;
    /// The enter reply that came while loading.
    static inline std::optional<msg::MsgEnterScenceResp> enterSceneResp;
    /// A want-enter request waits for its reply; there is at most one.
    static inline bool isWantEnterSend = false;

    /// The enter, ready and leave replies, heard for the rest of the process. Called once, as the root starts.
    static void AddEnterSceneResp();
    /// The listeners of a world state, from its entry to its exit.
    static void AddEventListen();
    static void DestroyEventListen();
    /// What a change that was under way leaves behind, forgotten as a logout or restart returns to the launcher: a
    /// user who signs in next must neither be sent to the last one's space nor find travel blocked.
    static void ForgetSpaceChange();

    static void GoToSpaceCommandCallBack(const GoToSpaceCommand& command);
    /// Asks first when the command wants it.
    static void GoToSpace(const GoToSpaceCommand& command);
    static void GoToSceneState(const GoToSpaceCommand& command);
    /// False, with a toast, when the target is where the user is already.
    static bool CheckCanTryEnterByClient(const GoToSpaceCommand& command);
    static bool CheckCanTryEnterByClient(const std::string& colmarID, const std::string& townId,
                                         const std::string& spaceId);
    static void SendWantEnterSceneReqToServer(const std::string& colmarID, const std::string& targetTownId,
                                              const std::string& targetSpaceId);
    /// Step 1; nothing while a want-enter request waits.
    static void WantEnterReq(const std::string& forward);
    /// Step 2, towards the target of the last want-enter request or home.
    static void MsgLeaveScenceReq();
    static void MsgLeaveScenceResp(const msg::MsgLeaveScenceResp& resp);
    /// Step 3: asks to enter the space `sence`, "colmar-town-space". The first entry after signing in starts here.
    static void MsgEnterScenceReq(const std::string& sence);
    static void EnterSceneRespCallBack(const msg::MsgEnterScenceResp& data);
    /// True on success; a failure has been shown.
    static bool EnterSceneRespByServer(const msg::MsgEnterScenceResp& data);
    static void ShowBlackMaskPanel(const Action& onShowAct);
    static void MsgEnterScenceRespChangScene(const std::string& forward);
    static void ChangeSceneState(const std::string& sceneIndex);
    /// Step 4, or the enter reply that waited for this space to be ready. Called as a world state is ready.
    static void SendSceneReadyReqToServer();
    static void SceneReadyRespByServer(const msg::MsgSceneReadyResp& data);

    /// The avatars of a space come and go with these.
    static void ScenePushByServer(const msg::MsgScenePush& push);
    static void OnPosRespByServer(const msg::MsgPosResp& posResp);
    static void CreateEntities(const google::protobuf::RepeatedPtrField<msg::playerDSV>& players);
    static void CreateEntities(const msg::playerDSV& p);
    static void UpdatePlayerEntities(const google::protobuf::RepeatedPtrField<msg::playerDSV>& players);
    static void UpdateEntityAccountInfo(Entity& entity, const msg::playerDSV& p);
    /// The signed-in user's own change of profile, shown on the own avatar.
    static void AccountUpdateCallBack(const AccountUpdateEvent& event);
    static void DestroyPlayerEntities(const google::protobuf::RepeatedPtrField<msg::playerDSV>& players);
    static void DestroyPlayerEntities(const google::protobuf::RepeatedPtrField<std::string>& uids);
    /// Also takes the ball off the pitch, by its id.
    static void DestroyPlayerEntities(const std::string& uid);
    /// Frees the seat of an avatar that goes.
    static void ClearInteractionPlayerInfo(Entity& entity);

    /// The tents, then the seats of the current space, from the server's configuration. Called as a world state is
    /// ready.
    static void OnBuildPropEntity();
    static void OnBuildConstructEntity();
    static void OnBuildInterEntity();
    static void LoadPropEntityToSence(const msg::normalConfig& config);
    static void SetTentEntity(const msg::normalConfig& config, Entity& entity);
    static void LoadPropEntityToSence(const msg::interactionThing& thing);
    /// Null when the entity cannot be made.
    static Entity* SetPropEntityPos(const msg::normalConfig& config);
    static void SetSeatEntity(const msg::interactionThing& thing, Entity& entity);

private:
    static inline std::vector<UnListen> _unListen;
    static inline std::vector<UnSubscribe> _unSubscribe;
    /// The target of the leave request.
    static inline std::string _curGoForward;
    /// The last successful leave reply was a move that the server made.
    static inline bool _isServerSend = false;
    /// The mask was closed for this change and the own avatar of the new space is yet to appear.
    static inline bool _isBlackMaskPanel = false;
};

}  // namespace vantoro
