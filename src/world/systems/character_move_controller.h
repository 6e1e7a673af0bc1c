#pragma once

#include <vector>

#include "framework/core/ecs/system.h"
#include "framework/core/release_handle.h"
#include "protocol/base.pb.h"

namespace vantoro {

struct ConstraintPlayPosEvent;

/// Queues the poses that the server relays for the avatars of others, and places them where a pose is forced on them.
/// It has no work of its own in a frame: `CharacterMoveBehavior` walks the queues. Owned by the world of a space; main
/// thread.
class CharacterMoveController final : public BaseController {
public:
    bool IsCareEntity(const IEntity& entity) const override;
    void Start() override;
    void Destroy() override;

    /// The samples join those still queued; the guessed points and the pending turns are dropped.
    void OnOtherPlayerMove(const msg::MsgPosPush& push);
    /// Someone went up onto the stage or came down from it.
    void NationalOpenMCPushCallBack(const msg::MsgOpenMCPush& push);
    /// Places another's avatar at once and forgets where it was heading.
    void ConstraintCharacterPos(const ConstraintPlayPosEvent& event);

private:
    std::vector<UnListen> _unListen;
    UnSubscribe _constraintPlayPosEvent;
};

}  // namespace vantoro
