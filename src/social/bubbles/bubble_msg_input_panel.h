#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "framework/ui/ui_base.h"

namespace msg {
class MsgSendBubbleResp;
}

namespace vantoro {

/// The bar that rides on the soft keyboard and says a line aloud over the own avatar. The HUD's bubble button opens
/// and closes it. The first tap outside it lowers the keyboard, the second closes it; with no keyboard up, the first
/// closes it. A touch outside it is the bar's, so the one that closes it does not walk too. Main thread.
///
/// Template: "rootTrans", the bar, holding "superInputField" and "sendMsgBut"; "globalCloseBut" covers the rest.
class BubbleMsgInputPanel final : public UIBase {
public:
    static constexpr char SEND_FAILED_LOG[] = "Bubble Info Send Server Error! : ";

    /// The keyboard's height, in design units, as the device last reported it.
    static float GetKeyboardHeight();

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void FixedUpdate() override { SetRootPos(); }

    void SetRootPos();
    void SendMsgButOnClickCallBack();
    void CloseButOnClickCallBack();
    void SuperInputFieldOnEndEditCallBack(const std::string& text);

    ui::Item rootTrans;
    ui::InputField superInputField;
    ui::Button sendMsgBut;
    ui::Button globalCloseBut;
    int triggerCloseCount = 0;
};

}  // namespace vantoro
