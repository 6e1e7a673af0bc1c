#pragma once

#include <memory>

#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/ui_base.h"
#include "social/board/comment_board_data_provider.h"

namespace vantoro {

class CommentTopicItem;
class RecyclingScrollList;
struct ChangdeBoardInputTextEvent;
struct CommentBoardTabEvent;
struct DelCommentEvent;

/// The message board of the space that the user is in: the title, who is online there, the topic tabs, the posts of
/// the chosen tab with the newest at the bottom, and the box to write one. Opened from the HUD without data; every
/// opening starts afresh. The tab chosen last is remembered for each town.
class CommentBoardPanel final : public UIBase {
public:
    enum class Status { Top = 0, Scrolling = 1, Bottom = 2 };

    /// The first characters of a name that fit into 9 bytes of UTF-8, and "..." when that is not all of it.
    static std::string SubName(const std::string& name);

private:
    void OnInit() override;
    void OnHide() override;

    void BtnOnClick();
    void CommentBoardInfoInit();
    void ChangedTitleText();
    void OnLineInit();
    void RecyclingScrollViewInit();
    void TopicInit();
    void ShowCommentTopic(bool isShow);
    void ChangedInpuFildPlaceholder(const std::string& text);

    void OnTabs(const msg::MsgMesBoardTabResp& reply);
    void CreateTabItem();
    void LocationTagIndex();
    void OnRefresh(const std::vector<BoardPost>& page, bool isEnd);
    void OnLoadMore(const std::vector<BoardPost>& page, bool isEnd);
    void OnAdd(const BoardPost& post, int index);
    void OnDeleted(const DelCommentEvent& deleted);
    void OnTab(const CommentBoardTabEvent& chosen);
    void OnHint(const ChangdeBoardInputTextEvent& hint);
    /// Posts without an id or a text are not shown.
    void InsertComment(const BoardPost& post, bool atTop);
    void RefreshEmptyContent();
    void CheckListStatus(float position);
    void ParkLoadingCard();
    void RefreshLoadingStatus();
    void RefreshItemAct(const ui::Item& refObj, int index);
    void SendOnClick();
    void FetchOnlineCount();
    void ShowOnlineCount(int count);
    void DestroyItems();
    void DestroyTabItem();

    ui::Text _titleText;
    ui::Text _onlineCountText;
    ui::Button _closeBtn;
    ui::Button _sendBtn;
    ui::InputField _inputField;
    Ref<RecyclingScrollList> _verticalRecyclingScrollList;
    ui::ScrollView _commentTopic;
    ui::Item _toggleGroup;
    ui::Item _emptyContent;

    std::unique_ptr<CommentBoardDataProvider> _messageBoardDataProvider;
    Status _status = Status::Bottom;
    std::uint32_t _onlineCountTimer = 0;
    std::vector<BoardPost> _playerMesData;
    std::string _curPath;
    std::vector<msg::mesBoardTab> _curTabList;
    std::vector<Ref<CommentTopicItem>> _commentTopicItems;
    std::string _inputPlaceholder;
    bool _followsScroll = false;
};

}  // namespace vantoro
