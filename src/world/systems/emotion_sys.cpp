#include "world/systems/emotion_sys.h"

#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/log/vanto_exception.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"
#include "world/components/avatar_markers.h"
#include "world/components/character_info_com.h"

namespace vantoro {

bool EmotionSys::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<CharacterInfoCom>() && entity.HasComponent<PlayerComponent>();
}

void EmotionSys::Start() {
    auto& root = Vantoro::Init();
    emotionChangeUnListen = root.Net->Listen<msg::MsgEmoChangePush>(this, &EmotionSys::EntityEmotionChangeCallBack);
    changeEmotionCommand = root.Event->Subscribe<ChangeEmotionCommand>(this, &EmotionSys::ChangeEmotionCommandCallBack);
}

void EmotionSys::Destroy() {
    std::exchange(emotionChangeUnListen, {})();
    std::exchange(changeEmotionCommand, {})();
}

void EmotionSys::ChangeEmotionCommandCallBack(const ChangeEmotionCommand& command) {
    msg::MsgEmoChangeReq request;
    request.mutable_req()->set_uid(AccountManager::Instance().Uid());
    // A mood without text is no mood: the request deletes it.
    if (!command.content.empty()) {
        request.set_emoji(command.emoji);
        request.set_content(command.content);
    }
    // Each reply applies the change that it answers. Applying the last one sent instead would show a second mood on
    // the first reply, and keep it even when the server then refuses that second change.
    Vantoro::Init().Net->SendAndListen<msg::MsgEmoChangeResp>(
        request, this,
        [this, sent = command](const msg::MsgEmoChangeResp& resp) { EntityEmotionChangeRespCallBack(sent, resp); });
    data = command;
}

void EmotionSys::EntityEmotionChangeRespCallBack(const ChangeEmotionCommand& sent, const msg::MsgEmoChangeResp& resp) {
    const auto* world = Vantoro::Init().EcsWorld.Get();
    playerEntity = world ? world->GetEntityByNetID(AccountManager::Instance().Uid()) : nullptr;
    if (resp.codemsg().code() != STATUS_OK) return Vantoro::Init().UIToast->ToastErrorCode(resp.codemsg());
    RefreshInfoCom(sent);
}

void EmotionSys::RefreshInfoCom(const ChangeEmotionCommand& sent) {
    auto* info = playerEntity ? playerEntity->GetComponent<CharacterInfoCom>() : nullptr;
    if (!info) return;
    info->emoji = sent.emoji;
    info->emotionContent = sent.content;
}

void EmotionSys::EntityEmotionChangeCallBack(const msg::MsgEmoChangePush& push) {
    const auto* world = Vantoro::Init().EcsWorld.Get();
    auto* entity = world ? world->GetEntityByNetID(push.uid()) : nullptr;
    if (!entity) return VantoLog::error("Get entity is null! NetID is : " + push.uid());
    auto* info = entity->GetComponent<CharacterInfoCom>();
    if (!info) return VantoLog::error("Get CharacterInfoCom by entity is null! entity netID : " + entity->NetID());
    // A push without a mood record clears the mood, as an empty record does.
    info->emoji = push.emotion().emoji();
    info->emotionContent = push.emotion().content();
}

}  // namespace vantoro
