/*
 * Pops the dialog up from nothing and shrinks it away again, with the request sent in between if
 * the user agrees. Both buttons end in `PopBackAndDo`, which clears their listeners first, so a
 * second tap during the animation cannot send the request twice.
 */
#include "session/screens/delete_account_panel.h"

#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"
#include "session/screens/report_header.h"

namespace vantoro {
namespace {

constexpr float POP_SECONDS = 0.2f;

}  // namespace

void DeleteAccountPanel::OnShow() {
    _panel = Bind("dialog");
    // Starts from zero, so that the tween has the whole way to grow.
    _panel.SetScale(0);
    _panel.ScaleTo(1, POP_SECONDS).SetEase(Ease::OutQuart);
    AutoClear(Bind<ui::Button>("deleteAccount").Clicked(), _eventGroup).Add(this, &DeleteAccountPanel::RequestDeletion);
    AutoClear(Bind<ui::Button>("no").Clicked(), _eventGroup).Add(this, &DeleteAccountPanel::PopBackAndDo);
}

void DeleteAccountPanel::RequestDeletion() {
    auto& root = Vantoro::Init();
    msg::MsgDeleteAccountReq request;
    request.mutable_req()->set_uid(root.Account->Uid());
    root.Net->Send(request);
    root.UIToast->Toast("注销申请已发送");
    root.SendFeiShuReport("注销账号！需要5个工作日内处理。\\n" + ReportHeader() + "\\n");
    PopBackAndDo();
}

void DeleteAccountPanel::PopBackAndDo() {
    // The buttons stay dead while the dialog shrinks.
    _eventGroup.Clear();
    // `Close` waits for the end of the tween; called at once, it would cut the animation short.
    _panel.ScaleTo(0, POP_SECONDS).SetEase(Ease::OutQuart).OnComplete(this, &DeleteAccountPanel::Close);
}

}  // namespace vantoro
