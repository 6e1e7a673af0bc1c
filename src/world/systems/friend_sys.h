#pragma once

#include <string>
#include <vector>

#include "framework/core/ecs/system.h"
#include "framework/core/release_handle.h"
#include "protocol/proto.h"

namespace vantoro {

/// Carries the friend actions of the screens to the game server while a space is shown: applying, answering an
/// application and ending a friendship, from their commands. It turns the server's two friend pushes into events and
/// into changes of the friend list. Requests go out under the signed-in user's uid, so a command that comes before the
/// own avatar exists still has a sender. Owned by the world of a space. Main thread.
class FriendSys final : public BaseController {
public:
    bool IsCareEntity(const IEntity& entity) const override;
    void Start() override;
    void Update(const EntitySet& entities) override;
    void Destroy() override;

    void SendAddFriend(const std::string& uid, const std::string& targetUid);
    void SendApplyAddFriend(const std::string& uid, const std::string& applyId, bool isYes);
    void DeleteFriend(const std::string& targetUid);

private:
    void OnSomeOneWantBeFriendWithMe(const msg::MsgFollowUPush& push);
    void OnMyFriendshipChanged(const msg::MsgFollowUApplyPush& push);
    static std::string MyUid();

    Ref<IEntity> _entity;
    std::vector<UnListen> unListens;
    std::vector<UnSubscribe> unSubscribes;
};

}  // namespace vantoro
