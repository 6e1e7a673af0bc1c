#pragma once

#include <memory>
#include <string>

#include "framework/core/app_const.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/settings.h"
#include "framework/core/vantoro.h"
#include "framework/ui/panels/black_mask_panel.h"
#include "framework/ui/ui_root.h"
#include "sandbox/sandbox.h"
#include "sandbox/sandbox_test.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/net/net.h"

namespace vantoro {

/// Points the client's voice engine at the sandbox's relay and starts it, and has the client keep the account that
/// the game server sends when it connects.
inline void StartVoiceOn(sandbox::Sandbox& server, const Scope& owner) {
    Settings::Instance().voiceAppId = server.VoiceAppId();
    Settings::Instance().voiceRelay = "127.0.0.1:" + std::to_string(server.VoicePort());
    Vantoro::Init().InitSDK();
    Vantoro::Init().Net->Listen<msg::MsgConnectResp>(
        &owner, [](const msg::MsgConnectResp& reply) { AccountManager::Instance().AccountInfo = reply.player(); });
}

/// Connects the client to the sandbox's game server as `uid` and shakes hands, as the login would. The flag is set
/// once the server has answered. A `model` of 0 is a user who has not made an avatar.
inline std::shared_ptr<bool> ShakeHands(sandbox::Sandbox& server, const std::string& uid, const Scope& owner,
                                        int model = 0, const std::string& nickname = {}) {
    auto& root = Vantoro::Init();
    AccountManager::Instance().AccountInfo.set_uid(uid);
    msg::basePlayer profile;
    profile.set_uid(uid);
    profile.set_model(model);
    profile.set_nickname(nickname);
    msg::MsgConnectReq handshake;
    handshake.set_sign(server.IssuePassport(profile));
    auto welcomed = std::make_shared<bool>(false);
    root.Event->Subscribe<NetReceiveSignEvent>(&owner, [handshake] { Vantoro::Init().Net->Send(handshake); });
    root.Net->Listen<msg::MsgConnectResp>(&owner, [welcomed] { *welcomed = true; });
    AppConst::ChangeNetAddr(sandbox::Sandbox::HOST, server.GamePort());
    root.Net->Contect2Server(nullptr);
    return welcomed;
}

/// Another user, on a plain socket, who has shaken hands and entered the space and is ready there. What the server sent
/// before the ready reply is passed over.
inline std::unique_ptr<sandbox::GameClient> EnterAs(sandbox::Sandbox& server, const std::string& uid,
                                                    const std::string& space) {
    auto client = std::make_unique<sandbox::GameClient>(server.GamePort());
    msg::basePlayer profile;
    profile.set_uid(uid);
    msg::MsgConnectReq handshake;
    handshake.set_sign(server.IssuePassport(profile));
    client->AskPast<msg::MsgConnectResp>(handshake);
    msg::MsgEnterScenceReq enter;
    enter.set_forward(space);
    client->AskPast<msg::MsgEnterScenceResp>(enter);
    client->AskPast<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq{});
    return client;
}

}  // namespace vantoro
