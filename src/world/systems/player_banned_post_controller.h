#pragma once

#include <vector>

#include "framework/core/ecs/system.h"
#include "framework/core/release_handle.h"
#include "protocol/proto.h"

namespace vantoro {

/// Keeps the do-not-disturb markers of the avatars in step with the server: it asks to switch the user's own mode,
/// applies the server's answer, which may take the user out of a team room, and applies the modes that the server
/// pushes for others. Owned by the world of a space. Main thread.
class PlayerBannedPostController final : public BaseController {
public:
    static constexpr char REFUSED_LOG[] = "LeaveMeAloneResp Code:";

    bool IsCareEntity(const IEntity& entity) const override;
    void Start() override;
    void Destroy() override;

private:
    void LeaveMeAloneReq();
    void LeaveMeAloneResp(const msg::MsgLeaveMeAloneResp& resp);
    void LeaveMeAlonePush(const msg::MsgLeaveMeAlonePush& push);

    std::vector<UnListen> _leaveMeAloneList;
    UnSubscribe _leaveMeAloneReqEvent;
};

}  // namespace vantoro
