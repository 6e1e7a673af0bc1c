#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/release_handle.h"
#include "framework/ui/base_list_data_provider.h"
#include "protocol/base.pb.h"

namespace vantoro {

/// A post of the board, shared by the provider, the screen's list and the row that shows it.
using BoardPost = std::shared_ptr<msg::vtMes>;

/// The posts of one tab of the board, oldest first, paged backwards in time, with the post, like and page traffic.
/// Owned by the board screen, which it tells of pages and new posts. Main thread.
class CommentBoardDataProvider final : public BaseListDataProvider<BoardPost> {
public:
    /// The bound of a tab's first page: later than any post.
    static constexpr std::int64_t FIRST_PAGE = 3999999999;

    CommentBoardDataProvider();

    /// Empties the list and asks for the next page.
    void Refresh() override;
    void LoadMore() override;
    /// At most one page is asked for at a time.
    void Fetch();
    /// The next page is a first page again.
    void ChangeTabTopic();
    void SendMessage(const std::string& msg);
    void LikeMessage(const BoardPost& mes, bool isLike);
    void DeleteMessage(const BoardPost& mes) { Delete(mes); }
    /// Forgets every post, also those that the screen does not show.
    void Clear() { _data.clear(); }
    void Releases();

    bool IsEnd = false;
    bool IsFetching = false;
    int CurTabIndex = 1;

private:
    void OnPage(int tab, const msg::MsgGetMessageBoardResp& reply);
    void OnPosted(int tab, const msg::MsgCreateMessageResp& reply);

    std::vector<UnListen> _unListens;
    std::int64_t _lastIndex = FIRST_PAGE;
};

}  // namespace vantoro
