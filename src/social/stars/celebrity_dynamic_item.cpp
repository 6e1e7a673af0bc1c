#include "social/stars/celebrity_dynamic_item.h"

#include "engine/core/text.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/vantoro.h"
#include "framework/ui/panels/secondary_confirmation_panel.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "framework/ui/widgets/avatar_widget.h"
#include "session/account/account_manager.h"
#include "social/board/comment_item.h"

namespace vantoro {
namespace {

/// Below the text, for the time and the like.
constexpr float ROW_PADDING = 100;
constexpr int SHEET_FONT_SIZE = 39;

}  // namespace

std::string CelebrityDynamicItem::BreakLines(const std::string& text) {
    return text::Replace(text, "  ", "\n");
}

void CelebrityDynamicItem::OnInit() {
    _dynamicText = Bind<ui::Text>("content");
    _timerText = Bind<ui::Text>("time");
    _avatarWidget = BindWidget<AvatarWidget>("avatar");
    _likeToggleBtn = Bind<ui::Toggle>("like");
    _liskeNum = Bind<ui::Text>("likeCount");
    _heartImg = Bind("likeMark");
    _itemBtn = Root().As<ui::Button>();
    _avatarWidget->Init();
    _itemBtn.OnClick(this, &CelebrityDynamicItem::ItemBtnOnClick);
    _likeToggleBtn.Changed().Add(this, &CelebrityDynamicItem::OnLike);
}

void CelebrityDynamicItem::OnRefreshItem(const std::vector<std::any>& values) {
    if (values.size() < 3) return;
    _index = std::any_cast<int>(values[0]);
    _curVtMes = std::any_cast<StarPost>(values[1]);
    const msg::vtMes& post = *_curVtMes;
    _dynamicText.SetText(BreakLines(post.mescontent()));
    _timerText.SetText(CommentItem::MessageTime(post.mescreat()));
    _avatarWidget->OnShow(std::any_cast<std::string>(values[2]), true);
    ShowLike();
    Root().SetHeight(_dynamicText.Size().y + ROW_PADDING);
}

void CelebrityDynamicItem::ShowLike() {
    const msg::vtMes& post = *_curVtMes;
    _likeToggleBtn.SetOnWithoutNotice(post.islike());
    _heartImg.SetActive(post.islike());
    _liskeNum.SetActive(post.meslikesnum() > 0);
    _liskeNum.SetText(std::to_string(post.meslikesnum()));
}

// Shown at once and not taken back when the server refuses it. The count is the one that the feed brought, moved by
// the user's own like: the reply carries no count, so likes that others gave since the feed was loaded show only when
// it is loaded again.
void CelebrityDynamicItem::OnLike(bool /*isOn*/) {
    if (!_curVtMes) return;
    msg::vtMes& post = *_curVtMes;
    post.set_islike(!post.islike());
    post.set_meslikesnum(post.meslikesnum() + (post.islike() ? 1 : -1));
    ShowLike();
    msg::MsgLikeStarFeelingReq request;
    request.set_mid(post.mesid());
    request.set_sid(post.author().uid());
    request.set_like(post.islike());
    Vantoro::Init().Event->FireNow(LikeStarFeelingReqEvent{.LikeStarFeelingReq = request});
}

// The post is taken now: the row may show another one by the time the user confirms.
void CelebrityDynamicItem::ItemBtnOnClick() {
    if (!_curVtMes || _curVtMes->author().uid() != AccountManager::Instance().Uid()) return;
    auto& ui = *Vantoro::Init().UIRoot;
    if (ui.GetTargetPanelIsOpen<SecondaryConfirmationPanel>()) return;
    const StarPost post = _curVtMes;
    const Action ask(this, [this, post] {
        Vantoro::Init().UIToast->ShowConfirmPanel(
            {.title = "删除你的留言",
             .action = {this, [post] { Vantoro::Init().Event->FireNow(StarFeelingDelReqEvent{.VtMes = post}); }},
             .isShowCancel = true,
             .isTips = false});
    });
    ConfirmationInfo info{.ConfirmationBtnText = "删除", .TitleFontSize = SHEET_FONT_SIZE};
    info.TitleSpans = {{"你的留言：" + post->mescontent()}};
    ui.Show<SecondaryConfirmationPanel>({{"ConfirmationInfo", info}, {"ConfirmationAct", ask}});
}

void CelebrityDynamicItem::OnHide() {
    _itemBtn.Clicked().Clear();
    _likeToggleBtn.Changed().Clear();
}

}  // namespace vantoro
