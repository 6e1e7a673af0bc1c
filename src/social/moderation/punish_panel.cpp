/*
 * Collects a punishment in a form and posts it as JSON. Taps on the type and reason buttons only
 * store a choice and restyle their row; nothing is sent until the "ban" button starts `Post`,
 * which reads the input fields at that moment. `_posting` is held across the one await, so another
 * tap during a request does nothing. The form closes after a success and stays open, with its
 * input, after a failure.
 */
#include "social/moderation/punish_panel.h"

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/io/http.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/settings.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"

namespace vantoro {
namespace {

constexpr float SELECTED_ALPHA = 1;
constexpr float UNSELECTED_ALPHA = 0.65f;
// The index ties three things together: the button "reason0" to "reason3", the argument of
// `SelectReason` and the text put into the reason field. A new entry needs a button of the
// matching name in the template.
constexpr const char* REASONS[] = {"其他", "恶意骚扰其他居民", "恶意辱骂其他居民", "使用不文明语言"};
// The index of "blackType" in `_punishTypeList`. The same number goes out as `banType`, so
// reordering that list changes what is sent.
constexpr int BLOCK = 1;

// The token is added only on request, so that the copy written to the log goes without it.
nlohmann::ordered_json ToJson(const PunishPanel::BanRequest& request, bool withToken) {
    nlohmann::ordered_json json{{"uid", request.uid},           {"reason", request.reason},
                                {"remark", request.remark},     {"banType", request.banType},
                                {"dayCount", request.dayCount}, {"superClientUid", request.superClientUid}};
    if (withToken) json["superClientToken"] = request.superClientToken;
    return json;
}

}  // namespace

void PunishPanel::OnInit() {
    banUid = Data<std::string>("Uid");
    banUserName = Data<std::string>("UserName");
    Bind<ui::Text>("userName").SetText(banUserName);
    _reasonInput = Bind<ui::InputField>("reason");
    _markInput = Bind<ui::InputField>("remark");
    _banDays = Bind<ui::InputField>("days");

    _punishTypeList = {Bind<ui::Button>("banType"), Bind<ui::Button>("blackType")};
    for (int type = 0; type < static_cast<int>(_punishTypeList.size()); ++type) {
        // `type` is captured by value, because the loop variable is gone by the time of a tap.
        AutoClear(_punishTypeList[type].Clicked(), _eventGroup).Add(this, [this, type] { SelectType(type); });
    }
    SelectType(BLOCK);
    for (int reason = 0; reason < static_cast<int>(std::size(REASONS)); ++reason) {
        _reasonTypeList.push_back(Bind<ui::Button>("reason" + std::to_string(reason)));
        AutoClear(_reasonTypeList.back().Clicked(), _eventGroup).Add(this, [this, reason] { SelectReason(reason); });
    }
    SelectReason(0);
    AutoClear(Bind<ui::Button>("close").Clicked(), _eventGroup).Add(this, &PunishPanel::Close);
    AutoClear(Bind<ui::Button>("ban").Clicked(), _eventGroup).Add(this, [this] {
        if (!_posting) StartRoutine(Post());
    });
}

void PunishPanel::Mark(const std::vector<ui::Button>& buttons, std::size_t selected) {
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        buttons[index].Find("Btn").SetAlpha(index == selected ? SELECTED_ALPHA : UNSELECTED_ALPHA);
    }
}

void PunishPanel::SelectType(int type) {
    Mark(_punishTypeList, type);
    VantoLog::Debug("选择了：" + std::to_string(type));
    banType = type;
    _banDays.SetActive(type == BLOCK);
    // Runs on every choice of a block, even a repeated one: "7" typed and "blackType" tapped again
    // leaves an empty field.
    if (type == BLOCK) _banDays.SetText("");
}

void PunishPanel::SelectReason(int reason) {
    Mark(_reasonTypeList, reason);
    VantoLog::Debug("选择了：" + std::to_string(reason));
    reasonType = reason;
    // Overwrites what was typed. `Post` sends the text of this field and not `reasonType`, so
    // edits made after the choice count.
    _reasonInput.SetText(REASONS[reason]);
}

Routine PunishPanel::Post() {
    const auto& account = *Vantoro::Init().Account;
    BanRequest request{.uid = banUid,
                       .reason = _reasonInput.GetText(),
                       .remark = _markInput.GetText(),
                       .banType = banType,
                       .superClientUid = account.Uid(),
                       .superClientToken = account.GetToken()};
    // "3" gives 3. Text such as "x" gives no value: a block then stops at the toast, while a ban
    // goes on with `dayCount` 0.
    const auto days = text::ToNumber<int>(_banDays.GetText());
    // Days that are not a number would block for none.
    if (banType == BLOCK && !days) {
        Vantoro::Init().UIToast->Toast("请填入处罚天数，仅限数字");
        co_return;
    }
    // A count left from the other type goes out too.
    if (days) {
        request.dayCount = *days;
    } else {
        VantoLog::Debug("处罚天数不是数字：" + _banDays.GetText());
    }
    VantoLog::Debug("上报=" + ToJson(request, false).dump());
    _posting = true;
    const auto reply =
        co_await http::Post(Settings::Instance().webApiUrl + "/ban/addBySC", ToJson(request, true).dump(),
                            {.headers = {{"Content-Type", "application/json;charset=utf-8"}}});
    // Reset before the status is looked at, so that the button works again after a failure too.
    _posting = false;
    VantoLog::error("上报Code：" + std::to_string(reply.status));
    if (!reply.Ok()) {
        VantoLog::error("上报失败：" + (reply.error.empty() ? std::string(reply.body) : reply.error));
        Vantoro::Init().UIToast->Toast("上报失败");
        co_return;
    }
    VantoLog::Debug("上报成功：" + std::string(reply.body));
    Close();
}

}  // namespace vantoro
