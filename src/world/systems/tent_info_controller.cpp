/*
 * Two flows end in TentCom. Detail pushes wait in tentDetailsPushePool until StepUpdate meets the
 * tent they name, so one that arrives before its tent is not lost. A rental runs from
 * HireTentEventCallBack to ApplyTentRespCallBack, with hireTent carrying the name and the tent id
 * across, as the answer is read only for its code. Start connects the handlers and Destroy
 * releases them.
 */
#include "world/systems/tent_info_controller.h"

#include <chrono>

#include "engine/core/time.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/net/net.h"
#include "world/components/avatar_markers.h"
#include "world/components/character_info_com.h"
#include "world/components/character_model_com.h"
#include "world/components/tent_com.h"

namespace vantoro {
namespace {

/// A rental lasts an hour from the moment it is granted, as far as this client knows.
constexpr std::int64_t RENTAL_SECONDS = 3600;

}  // namespace

bool TentInfoController::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<TentCom>();
}

void TentInfoController::Start() {
    auto& root = Vantoro::Init();
    unSubscribes.push_back(root.Event->Subscribe<HireTentEvent>(this, &TentInfoController::HireTentEventCallBack));
    _unListen.push_back(root.Net->Listen<msg::MsgGetTentDetailsResp>(this, &GetTentDetailsRespCallBack));
    _unListen.push_back(root.Net->Listen<msg::MsgTentDetailsPush>(this, &TentInfoController::TentDetailsPushCallBack));
    _unListen.push_back(root.Net->Listen<msg::MsgApplyTentResp>(this, &TentInfoController::ApplyTentRespCallBack));
}

void TentInfoController::Destroy() {
    // The exchange empties the list before the handles are called, so a second Destroy finds
    // nothing to release.
    for (const auto& release : std::exchange(_unListen, {})) release();
    for (const auto& release : std::exchange(unSubscribes, {})) release();
}

void TentInfoController::StepUpdate(const EntitySet& entities) {
    for (auto& tent : entities) RefreshTentInfo(tent);
}

void TentInfoController::RefreshTentInfo(IEntity& tent) {
    if (tentDetailsPushePool.empty()) return;
    // A tent is matched by its net id against the push's spaceid. A push that matches no tent
    // stays in the pool for a later step.
    const auto push = std::ranges::find(tentDetailsPushePool, tent.NetID(), &msg::MsgTentDetailsPush::spaceid);
    if (push == tentDetailsPushePool.end()) return;
    auto& details = *tent.GetComponent<TentCom>();
    details.tentName = push->spacename();
    details.tentOnwerName = push->spaceonwername();
    details.tentOwnerModelID = push->spaceownermodel();
    details.tentNumNow = push->spacenumnow();
    // The server's time replaces the estimate that ApplyTentRespCallBack may have stored.
    details.deadTime = push->deadtime();
    details.tentOnwerUid = push->spaceowneruid();
    details.starCreate = push->starcreate();
    // Erased once copied, so the tent is written again only after another push. The iterator is
    // invalid from here on.
    tentDetailsPushePool.erase(push);
}

void TentInfoController::TentDetailsPushCallBack(const msg::MsgTentDetailsPush& push) {
    // Removing the held push for the same tent leaves one for each: with A1 and B1 held, the
    // arrival of A2 leaves B1 and A2.
    std::erase_if(tentDetailsPushePool, [&](const auto& held) { return held.spaceid() == push.spaceid(); });
    tentDetailsPushePool.push_back(push);
}

void TentInfoController::GetTentDetailsRespCallBack(const msg::MsgGetTentDetailsResp& reply) {
    // Only a failure is acted on; the details reach the tents through the pushes.
    if (reply.codemsg().code() != 200) Vantoro::Init().UIToast->ToastErrorCode(reply.codemsg());
}

void TentInfoController::HireTentEventCallBack(const HireTentEvent& hire) {
    // Kept for the answer, which needs the name and the tent id. A later rental replaces it.
    hireTent = hire;
    const auto& uid = AccountManager::Instance().AccountInfo.uid();
    msg::MsgApplyTentReq request;
    request.mutable_req()->set_uid(uid);
    request.set_tname(hire.Tname);
    request.set_spaceid(hire.hireTentNetID);
    // Without an avatar, or one of its components, the matching fields stay unset and the request
    // is sent all the same.
    if (const auto* avatar = Vantoro::Init().EcsWorld->GetEntityByNetID(uid)) {
        if (const auto* info = avatar->GetComponent<CharacterInfoCom>()) request.set_spaceonwername(info->name);
        if (const auto* model = avatar->GetComponent<CharacterModelCom>()) request.set_spaceownermodel(model->bodyID);
        request.set_starcreate(avatar->HasComponent<CelebrityCom>());
    }
    Vantoro::Init().Net->Send(request);
}

void TentInfoController::ApplyTentRespCallBack(const msg::MsgApplyTentResp& reply) {
    auto& root = Vantoro::Init();
    if (reply.codemsg().code() != 200) return root.UIToast->ToastErrorCode(reply.codemsg());
    // A grant that outlived the rental it answers, such as one from before a change of space, has nothing to record.
    if (!hireTent) return;
    // The end is reckoned from the device's clock at the answer: granted at second 1000, the
    // rental ends at 4600.
    const TentInfo rented{.TentName = hireTent->Tname,
                          .tentOnwerUid = AccountManager::Instance().AccountInfo.uid(),
                          .deadTime = GetTimeStamp() + RENTAL_SECONDS,
                          .tentUid = hireTent->hireTentNetID};
    GameSpaceInfo::Instance().tentInfo = rented;
    // The tent may have no entity in this world; the user's record above is made either way.
    if (auto* tent = root.EcsWorld->GetEntityByNetID(rented.tentUid)) {
        if (auto* details = tent->GetComponent<TentCom>()) {
            details->deadTime = rented.deadTime;
            details->tentOnwerUid = rented.tentOnwerUid;
        }
    }
    root.UIRoot->Show<class EnterTentHintPanel>({{"HireInfo", *hireTent}});
}

std::int64_t TentInfoController::GetTimeStamp() {
    // Converting to seconds as a double keeps the fraction for the rounding and does not depend on
    // the clock's tick: 10.6 gives 11.
    const auto sinceEpoch = std::chrono::duration<double>(WallClock::Now().time_since_epoch()).count();
    return std::llround(sinceEpoch);
}

}  // namespace vantoro
