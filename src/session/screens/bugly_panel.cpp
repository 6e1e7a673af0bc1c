/*
 * Builds one text from a header, the user's words and, for a report, the reported uid, then sends
 * it along one of two paths. `_isReport` is settled in `OnInit` from the panel data and decides
 * the wording, the request type and the chat call. After sending, the form empties itself and
 * closes.
 */
#include "session/screens/bugly_panel.h"

#include <algorithm>

#include "engine/core/text.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "framework/ui/widgets/super_input_field.h"
#include "ops/diagnostics/local_log_mgr.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"
#include "session/screens/report_header.h"

namespace vantoro {
namespace {

constexpr float INPUT_MAX_HEIGHT = 981;

}  // namespace

void BuglyPanel::OnInit() {
    _input = Bind<ui::InputField>("inputField");
    inputField = BindWidget<SuperInputField>("inputField");
    pushButton = Bind<ui::Button>("pushButton");
    closeButton = Bind<ui::Button>("closeButton");
    _titleText = Bind<ui::Text>("title");
    // Feedback opens without data, so the keys are read only when there is some.
    if (!CurPanelData.empty()) {
        _isReport = Data<bool>("isReport");
        if (_isReport) {
            banUID = Data<std::string>("banUID");
            _titleText.SetText("举报原因");
            _input.SetPlaceholder("描述一下为什么举报该用户...");
        }
    }
    inputField->ActivateInputField();
}

void BuglyPanel::OnShow() {
    inputField->InputMaxHeight = INPUT_MAX_HEIGHT;
    pushButton.OnClick(this, &BuglyPanel::PushButtonOnClick);
    closeButton.OnClick(this, &BuglyPanel::Close);
}

void BuglyPanel::OnHide() {
    UIBase::OnHide();
    pushButton.Clicked().Clear();
    closeButton.Clicked().Clear();
}

void BuglyPanel::ResetInput() {
    _input.SetText("");
}

void BuglyPanel::PushButtonOnClick() {
    auto& root = Vantoro::Init();
    // Trims the ends, then drops inner line breaks with nothing in their place: "a", a line break
    // and "b" become "ab". Text of blanks alone ends up empty and is refused below.
    std::string cleaned = text::Trim(_input.GetText());
    std::erase(cleaned, '\n');
    if (cleaned.empty()) {
        ResetInput();
        return root.UIToast->Toast("输入不可以为空哦");
    }
    // The separators are a backslash followed by the letter n, not real line breaks.
    const std::string composed = ReportHeader() + (_isReport ? "\\n用户举报描述 =" : "\\n用户反馈 =") + cleaned +
                                 (_isReport ? "\\n被举报人UID =" + banUID : "");
    if (_isReport) {
        msg::MsgReportForBanReq request;
        request.mutable_req()->set_uid(root.Account->Uid());
        request.set_banuid(banUID);
        request.set_banreason(composed);
        request.set_evidencestr("");
        root.Net->Send(request);
        root.SendFeiShuReport(composed);
    } else {
        msg::MsgReportReq request;
        request.mutable_req()->set_uid(root.Account->Uid());
        request.set_content(composed);
        root.Net->Send(request);
        root.SendFeiShu(composed);
        root.localLogMgr->SendLogInfoForServer(true, LogFileType::Bugly);
    }
    ResetInput();
    Close();
}

}  // namespace vantoro
