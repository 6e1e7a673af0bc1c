/*
 * Loads the posts of the current tab page by page and sends new posts and likes. Fetch asks with
 * _lastIndex as the bound; OnPage puts the reply in front of the list, tells the screen and moves
 * the bound back. Requests for pages and posts remember their tab, so a reply that comes after a
 * change of tab is not mixed in.
 */
#include "social/board/comment_board_data_provider.h"

#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"

namespace vantoro {

CommentBoardDataProvider::CommentBoardDataProvider() {
    // Likes are sent without a paired reply, so one listener takes all the answers, and only a
    // failure is shown.
    _unListens.push_back(Vantoro::Init().Net->Listen<msg::MsgMessageLikeResp>(
        this, [](const msg::MsgMessageLikeResp& reply) { SucceededOrToast(reply.codemsg()); }));
}

void CommentBoardDataProvider::Refresh() {
    _data.clear();
    IsEnd = false;
    Fetch();
}

void CommentBoardDataProvider::LoadMore() {
    if (!IsEnd) Fetch();
}

void CommentBoardDataProvider::ChangeTabTopic() {
    IsEnd = false;
    _lastIndex = FIRST_PAGE;
}

void CommentBoardDataProvider::Fetch() {
    VantoLog::Debug(fmt::format("尝试获取留言板:{}  Tabindex:{}", _lastIndex, CurTabIndex));
    // The call is dropped, not queued; OnPage makes up for it if the tab has changed meanwhile.
    if (IsFetching) return VantoLog::Debug("上一个请求还没回来，不请求");
    msg::MsgGetMessageBoardReq request;
    request.set_tabindex(CurTabIndex);
    request.set_lastindex(_lastIndex);
    IsFetching = true;
    Vantoro::Init().Net->SendAndListen<msg::MsgGetMessageBoardResp>(
        request, this, [this, tab = CurTabIndex](const msg::MsgGetMessageBoardResp& reply) { OnPage(tab, reply); });
}

void CommentBoardDataProvider::OnPage(int tab, const msg::MsgGetMessageBoardResp& reply) {
    // Cleared before anything else, as the Fetch for a changed tab would otherwise turn itself
    // away.
    IsFetching = false;
    // The tab changed while the page was on its way, and the new tab's own first page was held back for it.
    if (tab != CurTabIndex) return Fetch();
    if (!SucceededOrToast(reply.codemsg())) return;
    VantoLog::Debug(fmt::format("获取留言板：{}", reply.meslist_size()));
    // Only an empty page marks the end; a short one does not.
    if (reply.meslist().empty()) IsEnd = true;
    std::vector<BoardPost> page;
    for (const auto& mes : reply.meslist()) page.push_back(std::make_shared<msg::vtMes>(mes));
    _data.insert(_data.begin(), page.begin(), page.end());
    VantoLog::Debug(fmt::format("获取留言板 IsEnd :{}", IsEnd ? "True" : "False"));
    (_lastIndex == FIRST_PAGE ? OnRefresh : OnLoadMore)(page, IsEnd);
    // Moved after the callback was chosen, because that choice compares the bound with FIRST_PAGE.
    // The page's front is its oldest post.
    if (!page.empty()) _lastIndex = page.front()->mescreat();
}

void CommentBoardDataProvider::SendMessage(const std::string& msg) {
    msg::MsgCreateMessageReq request;
    request.set_content(msg);
    request.set_tabindex(CurTabIndex);
    VantoLog::Debug("尝试发送留言");
    Vantoro::Init().Net->SendAndListen<msg::MsgCreateMessageResp>(
        request, this, [this, tab = CurTabIndex](const msg::MsgCreateMessageResp& reply) { OnPosted(tab, reply); });
}

void CommentBoardDataProvider::OnPosted(int tab, const msg::MsgCreateMessageResp& reply) {
    if (!SucceededOrToast(reply.codemsg())) return;
    // A post of a tab that is no longer shown, or a reply without its post, adds nothing.
    if (tab == CurTabIndex && reply.has_singlemes()) {
        auto post = std::make_shared<msg::vtMes>(reply.singlemes());
        const auto& account = AccountManager::Instance();
        auto& author = *post->mutable_author();
        author.set_model(account.AccountInfo.model());
        author.set_nickname(account.AccountInfo.nickname());
        author.set_isstar(account.PlayerTag.star());
        // The author was filled in from the own account first, so the row can be drawn at once.
        Add(post, -1);
    }
    Vantoro::Init().UIToast->Toast("留言了哦");
}

void CommentBoardDataProvider::LikeMessage(const BoardPost& mes, bool isLike) {
    msg::MsgMessageLikeReq request;
    request.set_mesid(mes->mesid());
    request.set_like(isLike);
    Vantoro::Init().Net->Send(request);
}

void CommentBoardDataProvider::Releases() {
    Release();
    IsEnd = false;
    // The list is emptied before the calls, so a second Releases finds nothing to release twice.
    for (const auto& release : std::exchange(_unListens, {})) release();
}

}  // namespace vantoro
