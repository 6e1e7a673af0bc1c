/*
 * Edits one of two profile texts, the name or the signature, in a single panel. Showing it reads
 * which one is meant and fills the field from the account; each later change of the field may
 * resize the panel. Sending checks the text, hands it to the account manager and closes the panel
 * once the reply reports success.
 */
#include "social/friends/motify_account_panel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "framework/core/conversions.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "framework/ui/widgets/super_input_field.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"

namespace vantoro {

void MotifyAccountPanel::OnInit() {
    _title = Bind<ui::Text>("title");
    _sendBtn = Bind<ui::Button>("send");
    _panelRect = Bind("panel");
    _input = Bind<ui::InputField>("input");
    _inputField = BindWidget<SuperInputField>("input");
    for (const auto* name : {"close", "outside"}) Bind<ui::Button>(name).OnClick(this, &MotifyAccountPanel::Close);
    _inputHeight = _input.Size().y;
    // What the panel needs around the field, so that OnFieldChanged only has to add the field's
    // height: a panel of 300 with a field of 60 keeps 240, and a field that grows to 90 makes it
    // 330.
    _panelHeightWithoutInput = _panelRect.Size().y - _inputHeight;
    _sendBtn.OnClick(this, [this] { Confirm(_input.GetText()); });
    _input.Changed().Add(this, &MotifyAccountPanel::OnFieldChanged);
}

void MotifyAccountPanel::OnShow() {
    // Any value other than "MotifyDesc" edits the name.
    _currentType = Data<std::string>("MotifyType") == "MotifyDesc" ? Type::MotifyDesc : Type::MotifyName;
    const auto& profile = Vantoro::Init().Account->AccountInfo;
    const bool isDesc = _currentType == Type::MotifyDesc;
    _title.SetText(isDesc ? "个性签名" : "名字");
    _inputField->ForEndOfFrameCharacterLimit(Limit());
    _input.SetText(isDesc ? profile.bio() : profile.nickname());
    _inputField->ActivateInputField();
}

void MotifyAccountPanel::OnHide() {
    UIBase::OnHide();
    for (const auto* name : {"close", "outside"}) Bind<ui::Button>(name).Clicked().Clear();
    _sendBtn.Clicked().Clear();
    _input.Changed().Clear();
}

void MotifyAccountPanel::OnFieldChanged(const std::string& text) {
    // All the breaks go at once, so the second pass finds none and the recursion ends there;
    // resizing is left to that pass.
    if (text.find('\n') != std::string::npos) {
        std::string oneLine = text;
        std::erase(oneLine, '\n');
        return _input.SetText(oneLine);  // which comes back here
    }
    _inputField->SetInputHeight();
    const float height = _inputField->CurInputHeight;
    if (std::abs(height - _inputHeight) < 0.001f) return;
    _inputHeight = height;
    SetHeight(_panelRect, _panelHeightWithoutInput + height);
}

void MotifyAccountPanel::SetHeight(const ui::Item& rect, float height) const {
    rect.SetHeight(height);
}

void MotifyAccountPanel::Confirm(const std::string& text) {
    auto& root = Vantoro::Init();
    // The trimmed text serves this test alone: what goes out keeps its outer spaces. A blank
    // signature is refused like a blank name.
    if (text::Trim(text).empty()) return root.UIToast->Toast("输入不可以为空哦");
    // The field takes a few characters beyond the limit, to show how far over a text is; none of them go out.
    if (text::Length(text) > Limit()) return root.UIToast->Toast(fmt::format("最多只能输入{}个字哦", Limit()));
    const auto onReply = [this](const msg::MsgModifyBasePlayerResp& reply) {
        // A failed change leaves the panel open with the typed text still in the field.
        if (!SucceededOrToast(reply.codemsg())) return;
        Vantoro::Init().UIToast->Toast("修改成功");
        Close();
    };
    if (_currentType == Type::MotifyDesc) {
        return root.Account->Modify(0, std::nullopt, text, 0, {this, onReply});
    }
    // Names alone pass through this check; a signature has already gone out above.
    if (!StringHelper::IsLegalName(text)) return root.UIToast->Toast("名字只能包含英文和中文");
    root.Account->Modify(0, text, std::nullopt, 0, {this, onReply});
}

}  // namespace vantoro
