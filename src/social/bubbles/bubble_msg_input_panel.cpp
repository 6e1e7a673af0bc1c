/*
 * Runs the bar for typing a bubble line: it follows the keyboard, sends the text and closes in one
 * or two taps. Each fixed update moves the bar to the last reported keyboard height.
 * `triggerCloseCount` links the outside taps and returns to 0 whenever the field has focus.
 */
#include "social/bubbles/bubble_msg_input_panel.h"

#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/log/vanto_exception.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/platform/android_plugin.h"
#include "framework/platform/device_helpers.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"

namespace vantoro {

float BubbleMsgInputPanel::GetKeyboardHeight() {
    return Vantoro::Init().KeyBoardHeight;
}

void BubbleMsgInputPanel::OnInit() {
    rootTrans = Bind("rootTrans");
    superInputField = Bind<ui::InputField>("superInputField");
    sendMsgBut = Bind<ui::Button>("sendMsgBut");
    globalCloseBut = Bind<ui::Button>("globalCloseBut");
    AutoClear(sendMsgBut.Clicked(), _eventGroup).Add(this, &BubbleMsgInputPanel::SendMsgButOnClickCallBack);
    AutoClear(globalCloseBut.Clicked(), _eventGroup).Add(this, &BubbleMsgInputPanel::CloseButOnClickCallBack);
    superInputField.EndedEdit().Add(this, &BubbleMsgInputPanel::SuperInputFieldOnEndEditCallBack);
}

void BubbleMsgInputPanel::OnShow() {
    // The plugin may be null, so it is checked here and in `OnHide`, which undoes this call.
    if (auto* plugin = AndroidPlugin::Instance.Get()) plugin->AddKeyBoard();
    triggerCloseCount = 0;
    superInputField.Focus();
}

void BubbleMsgInputPanel::OnHide() {
    UIBase::OnHide();
    superInputField.EndedEdit().Clear();
    if (auto* plugin = AndroidPlugin::Instance.Get()) plugin->RemoveKeyBoard();
}

void BubbleMsgInputPanel::SetRootPos() {
    const float height = GetKeyboardHeight();
    // Once the user is typing again, the next tap outside must lower the keyboard first, not close
    // the bar.
    if (superInputField.IsFocused()) triggerCloseCount = 0;
    rootTrans.SetAnchoredPosition({0, height});
}

void BubbleMsgInputPanel::SendMsgButOnClickCallBack() {
    const std::string uid = AccountManager::Instance().Uid();
    const std::string content = superInputField.GetText();
    // Without an account id or a text nothing is sent, and the phone does not vibrate.
    if (uid.empty() || content.empty()) return;
    msg::MsgSendBubbleReq request;
    request.mutable_req()->set_uid(uid);
    request.set_content(content);
    // The bubble still goes up when the bar has closed before the reply.
    Vantoro::Init().Net->SendAndListen<msg::MsgSendBubbleResp>(
        request, &Vantoro::Init(), [uid, content](const msg::MsgSendBubbleResp& reply) {
            // Works on copies of the id and text, because the field is emptied below without
            // waiting for the reply.
            if (reply.codemsg().code() == STATUS_OK) {
                Vantoro::Init().Event->Fire(AddPlayerBubbleMsgEvent{{}, uid, content});
                return;
            }
            Vantoro::Init().UIToast->ToastErrorCode(reply.codemsg());
            VantoLog::error(SEND_FAILED_LOG + std::to_string(reply.codemsg().code()));
        });
    VibratorHelper::vibrator();
    superInputField.SetText("");
}

void BubbleMsgInputPanel::SuperInputFieldOnEndEditCallBack(const std::string& /*text*/) {
    // Focus is given up only when the field is empty; with text left in it, nothing changes here.
    if (superInputField.GetText().empty()) superInputField.Unfocus();
}

void BubbleMsgInputPanel::CloseButOnClickCallBack() {
    superInputField.SetText("");
    // Without a keyboard to lower, the first tap would do nothing that the user could see.
    if (triggerCloseCount == 0 && GetKeyboardHeight() > 0) {
        // With the keyboard at 300, the first tap ends here and sets the count to 1; the second
        // skips this block and closes. At height 0 the first tap closes at once. Either way the
        // typed text is already cleared.
        superInputField.Unfocus();
        triggerCloseCount = 1;
        return;
    }
    Close();
}

}  // namespace vantoro
