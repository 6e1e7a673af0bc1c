#pragma once

#include "framework/core/ecs/system.h"
#include "framework/core/events/social_events.h"
#include "framework/core/release_handle.h"
#include "protocol/proto.h"

namespace vantoro {

/// Keeps the moods of the avatars of a space: it sends the user's own changes, from `ChangeEmotionCommand`, applies
/// each to the own avatar once the server accepts it, and applies the moods that the server pushes to whichever
/// avatar they name. Each reply applies the change that it answers, so two changes in flight end in the later one.
/// Owned by the world of a space. Main thread.
class EmotionSys final : public ISystem {
public:
    bool IsCareEntity(const IEntity& entity) const override;
    void Start() override;
    void Destroy() override;

private:
    void ChangeEmotionCommandCallBack(const ChangeEmotionCommand& command);
    void EntityEmotionChangeRespCallBack(const ChangeEmotionCommand& sent, const msg::MsgEmoChangeResp& resp);
    void RefreshInfoCom(const ChangeEmotionCommand& sent);
    void EntityEmotionChangeCallBack(const msg::MsgEmoChangePush& push);

    /// The last change sent.
    ChangeEmotionCommand data;
    Ref<IEntity> playerEntity;
    UnListen emotionChangeUnListen;
    UnSubscribe changeEmotionCommand;
};

}  // namespace vantoro
