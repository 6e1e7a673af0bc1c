/*
 * A small menu for one tent that slides up when shown and slides away before it closes. Both
 * actions start their work first and then call ClosePanel, so neither waits for a result. The
 * tent's id is read once at opening and used when the rental is ended.
 */
#include "world/screens/edit_tent_panel.h"

#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"

namespace vantoro {
namespace {

constexpr float SLIDE_SECONDS = 0.2f;

}  // namespace

void EditTentPanel::OnInit() {
    tentUid = Data<std::string>("TentID");
    panelRoot = Bind("panelRoot");
    editTentNameBut = Bind<ui::Button>("editTentNameBut");
    endTentRentBut = Bind<ui::Button>("endTentRentBut");
    cancelBut = Bind<ui::Button>("cancelBut");
    closeBut = Bind<ui::Button>("closeBut");
    editTentNameBut.OnClick(this, &EditTentPanel::OnClickRename);
    endTentRentBut.OnClick(this, &EditTentPanel::OnClickEndRental);
    cancelBut.OnClick(this, &EditTentPanel::ClosePanel);
    closeBut.OnClick(this, &EditTentPanel::ClosePanel);
}

void EditTentPanel::OnShow() {
    // Starts exactly its own height below its resting place: a panel 400 high moves from -400 to
    // 0.
    panelRoot.SetAnchoredPosition({0, -panelRoot.Size().y});
    panelRoot.MoveTo({0, 0}, SLIDE_SECONDS);
}

void EditTentPanel::OnHide() {
    UIBase::OnHide();
    for (const auto& button : {editTentNameBut, endTentRentBut, cancelBut, closeBut}) button.Clicked().Clear();
}

void EditTentPanel::ClosePanel() {
    // Close is tied to the end of the slide; calling it directly would cut the movement off.
    panelRoot.MoveTo({0, -panelRoot.Size().y}, SLIDE_SECONDS).OnComplete(this, &EditTentPanel::Close);
}

void EditTentPanel::OnClickRename() {
    Vantoro::Init().UIRoot->Show<class SettingTentNamePanel>();
    ClosePanel();
}

void EditTentPanel::OnClickEndRental() {
    msg::MsgDissolveTentReq request;
    request.mutable_req()->set_uid(AccountManager::Instance().AccountInfo.uid());
    request.set_tid(tentUid);
    // The root hears the reply, so that a refusal is shown after the menu has gone.
    Vantoro::Init().Net->SendAndListen<msg::MsgDissolveTentResp>(request, &Vantoro::Init(), &OnDissolved);
    ClosePanel();
}

// Uses nothing of the menu, which may be gone by the time the reply comes. Success passes
// silently; only a code other than 200 is shown.
void EditTentPanel::OnDissolved(const msg::MsgDissolveTentResp& reply) {
    if (reply.codemsg().code() != 200) Vantoro::Init().UIToast->ToastErrorCode(reply.codemsg());
}

}  // namespace vantoro
