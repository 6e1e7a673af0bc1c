/*
 * Collects an application to be a star and sends it to two places. While consent is on, Update
 * checks both text fields each frame and sets whether the apply button can be used. A click
 * gathers the account's details and both texts into one WantStar, starts the web request on the
 * root object, sends the same details to the report channel and closes the form.
 */
#include "social/stars/celebrity_apply_star_panel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/io/http.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/settings.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "framework/ui/widgets/super_input_field.h"
#include "session/account/account_manager.h"

namespace vantoro {
namespace {

constexpr float ENABLED_ALPHA = 1, DISABLED_ALPHA = 0.65f;

nlohmann::ordered_json WantStarJson(const WantStar& wantStar) {
    // An ordered_json keeps the keys as listed here; a plain nlohmann::json would sort them and
    // put "introduction" first. The member names are the wire names, so renaming a key changes
    // what the server receives.
    return {{"uid", wantStar.uid},
            {"nickname", wantStar.nickname},
            {"phonenumber", wantStar.phonenumber},
            {"introduction", wantStar.introduction},
            {"share_content", wantStar.share_content}};
}

}  // namespace

// The webhook sender puts the text into its JSON body and escapes it there, so the values go in as they are.
std::string CelebrityApplyStarPanel::ReportText(const WantStar& wantStar) {
    return fmt::format(
        "我想申请成为小星星  \\nUID:{} \\nNickName:{} \\nPhoneNumber:{} \\nintroduction:{}  \\nshare_content:{}",
        wantStar.uid, wantStar.nickname, wantStar.phonenumber, wantStar.introduction, wantStar.share_content);
}

void CelebrityApplyStarPanel::OnInit() {
    _appleyForBtn = Bind<ui::Button>("applyFor");
    _appleyForBtnImg = _appleyForBtn.Find("face");
    _closeBtn = Bind<ui::Button>("close");
    _toggle = Bind<ui::Toggle>("consent");
    _introduceField = BindWidget<SuperInputField>("introduce");
    _shareField = BindWidget<SuperInputField>("share");

    AutoClear(_toggle.Changed(), _eventGroup).Add(this, &CelebrityApplyStarPanel::OnConsent);
    AutoClear(_appleyForBtn.Clicked(), _eventGroup).Add(this, &CelebrityApplyStarPanel::ApplyForBtnOnClick);
    AutoClear(_closeBtn.Clicked(), _eventGroup).Add(this, &CelebrityApplyStarPanel::Close);
    // Without consent Update leaves the button alone, so its first state has to be set here.
    SetSendable(false);
}

void CelebrityApplyStarPanel::OnConsent(bool isOn) {
    _isOn = isOn;
    // Only switching off acts at once, because Update stops touching the button as soon as _isOn
    // is false. Switching on waits for the next Update, which looks at the texts first.
    if (!isOn) SetSendable(false);
}

void CelebrityApplyStarPanel::Update() {
    if (_isOn) SetSendable(Fits(*_introduceField) && Fits(*_shareField));
}

bool CelebrityApplyStarPanel::Fits(const SuperInputField& field) {
    const int length = text::Length(field.Field().GetText());
    // Both ends count as fitting: with a limit of 200, lengths 1 and 200 pass, while 0 and 201 do
    // not.
    return length >= 1 && length <= field.ShowCharacterLimit;
}

void CelebrityApplyStarPanel::SetSendable(bool sendable) const {
    _appleyForBtn.SetInteractable(sendable);
    _appleyForBtnImg.SetAlpha(sendable ? ENABLED_ALPHA : DISABLED_ALPHA);
}

void CelebrityApplyStarPanel::ApplyForBtnOnClick() {
    auto& root = Vantoro::Init();
    const auto& account = AccountManager::Instance();
    WantStar wantStar{.uid = account.AccountInfo.uid(),
                      .nickname = account.AccountInfo.nickname(),
                      .phonenumber = account.GetCachePhoneNumber(),
                      .introduction = _introduceField->Field().GetText(),
                      .share_content = _shareField->Field().GetText()};
    root.StartRoutine(Report2Server(wantStar));
    root.SendFeiShuReport(ReportText(wantStar));
    Close();
}

// On the root object: the form has closed by the time the answer comes.
Routine CelebrityApplyStarPanel::Report2Server(WantStar wantStar) {
    // The routine owns its copy of the application. A reference would point at a local of
    // ApplyForBtnOnClick, which is gone once the request suspends.
    const std::string body = WantStarJson(wantStar).dump();
    VantoLog::Debug("上报=" + body);
    const auto reply = co_await http::Post(Settings::Instance().webApiUrl + "/star/want", body,
                                           {.headers = {{"Content-Type", "application/json;charset=utf-8"}}});
    VantoLog::error(fmt::format("上报Code：{}", reply.status));
    auto& toast = *Vantoro::Init().UIToast;
    if (!reply.Ok()) {
        // The error text is logged if there is one, otherwise the body of the answer.
        VantoLog::error("上报失败：" + (reply.error.empty() ? std::string(reply.body) : reply.error));
        toast.Toast("上报失败");
        co_return;
    }
    VantoLog::Debug("上报成功：" + std::string(reply.body));
    toast.Toast("已发送");
}

}  // namespace vantoro
