/*
 * Fills one reusable row of the message board and handles its like and delete taps. A fill swaps
 * the listeners, stores the post, draws it and then sets the row's height from the text just
 * drawn. A like changes the stored post and draws the row again. A delete passes through a sheet
 * and a second dialog before the request goes out, with the id, tab and index copied along the
 * way. On success an event with that id and index is fired; the row itself removes nothing.
 */
#include "social/board/comment_item.h"

#include "framework/core/conversions.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/timer_mgr.h"
#include "framework/core/vantoro.h"
#include "framework/ui/panels/secondary_confirmation_panel.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "framework/ui/widgets/avatar_widget.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/net/net.h"
#include "session/screens/player_name_item.h"

namespace vantoro {
namespace {

/// Below the text, for the name line and the like.
constexpr float NAME_LINE_PADDING = 120;
/// Between the end of the name and the time; a star's mark stands in the wider gap.
constexpr float TIME_GAP = 30, STAR_TIME_GAP = 72;
constexpr int DELETE_SHEET_FONT_SIZE = 39;
const Color PRIVILEGED_RED{1, 0, 0, 1};

}  // namespace

std::string CommentItem::GetLikeCountText(int likeNum) {
    if (likeNum < 1000) return std::to_string(likeNum);
    // Adding 50 before dividing by 100 rounds to the nearest tenth: 1949 gives 19 and "1.9k", 1950
    // gives 20 and "2.0k". There is no larger unit, so 999950 reads "1000.0k".
    const long tenths = (static_cast<long>(likeNum) + 50) / 100;
    return fmt::format("{}.{}k", tenths / 10, tenths % 10);
}

std::string CommentItem::MessageTime(std::int64_t mesCreat) {
    using namespace std::chrono;
    const DateTime t = TimeConvert::GetDateTime(mesCreat);
    const DateTime now = Vantoro::Init().TimerMgr->CurServerTimer;
    // Calendar days are compared, not elapsed hours: a post from 23:59 already reads "昨天" at
    // 00:01. A day after today matches neither case and gets the full date.
    const auto day = floor<days>(t);
    const auto today = floor<days>(now);
    if (day == today) {
        // Seconds are cut off, not rounded, so 09:05:59 shows "09:05".
        const hh_mm_ss clock(floor<minutes>(t - day));
        return fmt::format("{:02}:{:02}", clock.hours().count(), clock.minutes().count());
    }
    if (today - day == days(1)) return "昨天";
    const year_month_day date(local_days(day.time_since_epoch()));
    return fmt::format("{}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

void CommentItem::OnInit() {
    _item = Bind("item");
    _contentText = Bind<ui::Text>("content");
    _likeToggle = Bind<ui::Toggle>("like");
    _checkmark = Bind("likeMark");
    _likeCountText = Bind<ui::Text>("likeCount");
    _timerText = Bind<ui::Text>("time");
    _delBtn = Bind<ui::Button>("delete");
    _avatarWidget = BindWidget<AvatarWidget>("avatar");
    _playerNameItem = BindWidget<PlayerNameItem>("author");
    _avatarWidget->Init();
}

void CommentItem::OnRefreshItem(const std::vector<std::any>& obejceInfo) {
    if (obejceInfo.size() < 4) return;
    // The row is reused, so the listeners of the last fill must go before new ones are added, or
    // they could pile up.
    _likeToggle.Changed().Clear();
    _delBtn.Clicked().Clear();
    // `any_cast` converts nothing and throws on another type, so the caller must pass exactly an
    // int, a `BoardPost`, a `Callback<bool>` and an int, in this order.
    Index = std::any_cast<int>(obejceInfo[0]);
    _curMes = std::any_cast<BoardPost>(obejceInfo[1]);
    _likeAction = std::any_cast<Callback<bool>>(obejceInfo[2]);
    _curTabIndex = std::any_cast<int>(obejceInfo[3]);
    _likeToggle.Changed().Add(this, &CommentItem::OnLike);
    _avatarWidget->OnShow(std::to_string(_curMes->author().model()), true);
    BindMsg();
    _delBtn.OnClick(this, &CommentItem::DelBtnOnClick);
    // Must follow `BindMsg`, because the height is measured from the text set there.
    RefreshHeight();
}

void CommentItem::OnHide() {
    _playerNameItem->Hide();
    _likeToggle.Changed().Clear();
    _delBtn.Clicked().Clear();
}

void CommentItem::BindMsg() {
    const msg::vtMes& mes = *_curMes;
    _contentText.SetText(mes.mescontent());
    msg::label tag;
    tag.set_star(mes.author().isstar());
    _playerNameItem->Init(mes.author().nickname(), &tag);
    // Set without notice, since a notice would run `OnLike` and count a like that nobody gave.
    _likeToggle.SetOnWithoutNotice(mes.islike());
    _checkmark.SetActive(mes.islike());
    _likeCountText.SetActive(mes.meslikesnum() > 0);
    _likeCountText.SetText(GetLikeCountText(mes.meslikesnum()));
    _timerText.SetText(MessageTime(mes.mescreat()));
    // Comes after the name is set, as the time's place depends on the name's width.
    RefTimeTextPos();
}

void CommentItem::RefTimeTextPos() {
    // From the end of the name itself: a star's mark after it stands in the wider gap.
    const ui::Item widget = _playerNameItem->Root();
    const float nameEnd = widget.Get<float>("x") + widget.Find("name").Size().x;
    // With the name widget at 100 and a name 80 wide, the time stands at 210, or at 252 for a
    // star.
    _timerText.Set("x", nameEnd + (_curMes->author().isstar() ? STAR_TIME_GAP : TIME_GAP));
}

void CommentItem::RefreshHeight() {
    Root().SetHeight(_contentText.Size().y + NAME_LINE_PADDING);
}

// Likes are shown at once and not taken back when the server refuses them.
void CommentItem::OnLike(bool isOn) {
    _likeAction(isOn);
    // Count and state are written to the post before `BindMsg` reads them: a like on 999 shows
    // "1.0k", and taking back the only like gives 0, which hides the count.
    _curMes->set_meslikesnum(_curMes->meslikesnum() + (isOn ? 1 : -1));
    _curMes->set_islike(isOn);
    BindMsg();
}

void CommentItem::DelBtnOnClick() {
    const msg::vtMes& mes = *_curMes;
    const auto& account = AccountManager::Instance();
    const std::string& nickname = mes.author().nickname();
    Deletion deletion{.mesId = mes.mesid(), .tabIndex = _curTabIndex, .index = Index};
    // The first match wins: the own post, then any post in the user's home, then the super client.
    // A super client at home therefore takes the home wording and leaves `isSuper` false. When
    // none applies, the tap does nothing.
    if (mes.author().uid() == account.Uid()) {
        return DelReq("删除你的留言", {{"你的留言：" + mes.mescontent()}}, deletion);
    }
    if (GameSpaceInfo::Instance().IsMyHomeSence()) {
        return DelReq("删除" + nickname + "的留言", {{nickname + "的留言：" + mes.mescontent()}}, deletion);
    }
    if (account.IsSuperClient()) {
        deletion.isSuper = true;
        // Only the red line is the client's own; the name and the post are shown as they were typed.
        return DelReq("超级客户端删除留言!",
                      {{"超级客户端删除\"" + nickname + "\"的留言：", PRIVILEGED_RED}, {mes.mescontent()}}, deletion);
    }
}

void CommentItem::DelReq(const std::string& delTitle, std::vector<ui::Text::Span> delContent, Deletion deletion) {
    auto& ui = *Vantoro::Init().UIRoot;
    // While a sheet is open, a further tap on delete is dropped.
    if (ui.GetTargetPanelIsOpen<SecondaryConfirmationPanel>()) return;
    // Runs when the sheet is confirmed and opens the second dialog, whose action sends the
    // request. Title and deletion are captured by value because the parameters are gone by then.
    const Action ask(this, [this, delTitle, deletion] {
        Vantoro::Init().UIToast->ShowConfirmPanel({.title = delTitle,
                                                   .action = {this, [this, deletion] { DelMessageReq(deletion); }},
                                                   .isShowCancel = true,
                                                   .isTips = false});
    });
    ConfirmationInfo info{.ConfirmationBtnText = "删除", .TitleFontSize = DELETE_SHEET_FONT_SIZE};
    info.TitleSpans = std::move(delContent);
    ui.Show<SecondaryConfirmationPanel>({{"ConfirmationInfo", info}, {"ConfirmationAct", ask}});
}

void CommentItem::DelMessageReq(Deletion deletion) {
    // Blocks the button until the reply arrives, so that the row does not start another delete
    // meanwhile.
    _delBtn.SetInteractable(false);
    msg::MsgDelMessageReq request;
    request.set_mesid(deletion.mesId);
    request.set_tabindex(deletion.tabIndex);
    Vantoro::Init().Net->SendAndListen<msg::MsgDelMessageResp>(
        request, this, [this, deletion](const msg::MsgDelMessageResp& reply) {
            // Enabled before the code is checked, so a refused delete can be tried again.
            _delBtn.SetInteractable(true);
            auto& root = Vantoro::Init();
            if (reply.codemsg().code() != STATUS_OK) {
                root.UIToast->ToastErrorCode(reply.codemsg());
                return VantoLog::error(fmt::format("删除留言失败:{}", reply.codemsg().code()));
            }
            // Uses the id and index captured at the tap, not the row's current ones. `isSuper` is
            // not part of the request or the event; it only picks the toast.
            root.Event->FireNow(DelCommentEvent{.VtMesID = deletion.mesId, .Index = deletion.index});
            root.UIToast->Toast(deletion.isSuper ? "超级客户端删除了留言!" : "删除了留言");
        });
}

}  // namespace vantoro
