/*
 * Turns a confirmed tap into a request that carries the own account's uid and the visitor's, then
 * closes without waiting for the answer. The reply reaches a static handler, which needs no live
 * panel and speaks up only when the code is not 200.
 */
#include "social/moderation/kick_character_panel.h"

#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"

namespace vantoro {

void KickCharacterPanel::OnInit() {
    _targetUid = Data<std::string>("TargetNetID");
    closeBut = Bind<ui::Button>("closeBut");
    confirmBut = Bind<ui::Button>("confirmBut");
    confirmBut.OnClick(this, &KickCharacterPanel::ConfirmButOnClickCallBack);
    closeBut.OnClick(this, &KickCharacterPanel::Close);
}

void KickCharacterPanel::OnHide() {
    UIBase::OnHide();
    // Undoes the two `OnClick` calls of `OnInit`, so the buttons keep no callback to a hidden
    // panel.
    confirmBut.Clicked().Clear();
    closeBut.Clicked().Clear();
}

void KickCharacterPanel::ConfirmButOnClickCallBack() {
    msg::MsgTentKickOutReq request;
    request.mutable_req()->set_uid(AccountManager::Instance().AccountInfo.uid());
    request.set_kid(_targetUid);
    auto& root = Vantoro::Init();
    root.Net->SendAndListen<msg::MsgTentKickOutResp>(request, &root, &TentKickOutRespCallBack);
    Close();
}

void KickCharacterPanel::TentKickOutRespCallBack(const msg::MsgTentKickOutResp& reply) {
    if (reply.codemsg().code() != 200) Vantoro::Init().UIToast->ToastErrorCode(reply.codemsg());
}

}  // namespace vantoro
