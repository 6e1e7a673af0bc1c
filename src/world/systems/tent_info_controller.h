#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/ecs/system.h"
#include "framework/core/events/world_events.h"
#include "framework/core/release_handle.h"
#include "protocol/base.pb.h"

namespace vantoro {

/// The tents of a square: takes their details from the server's pushes, newest first for each tent, and copies them
/// into the tent props on the next fixed step; sends the rental that the rental screen asks for and records a granted
/// one as the user's tent. Owned by the world of a space. Main thread.
class TentInfoController final : public BaseController {
public:
    bool IsCareEntity(const IEntity& entity) const override;
    void Start() override;
    void StepUpdate(const EntitySet& entities) override;
    void Destroy() override;

    /// The device's Unix seconds, rounded to the nearest.
    static std::int64_t GetTimeStamp();

private:
    void RefreshTentInfo(IEntity& tent);
    void TentDetailsPushCallBack(const msg::MsgTentDetailsPush& push);
    static void GetTentDetailsRespCallBack(const msg::MsgGetTentDetailsResp& reply);
    void HireTentEventCallBack(const HireTentEvent& hire);
    void ApplyTentRespCallBack(const msg::MsgApplyTentResp& reply);

    std::vector<UnListen> _unListen;
    std::vector<UnSubscribe> unSubscribes;
    /// At most one for each tent, the oldest first.
    std::vector<msg::MsgTentDetailsPush> tentDetailsPushePool;
    /// The last rental asked for.
    std::optional<HireTentEvent> hireTent;
};

}  // namespace vantoro
