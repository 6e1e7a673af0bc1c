/*
 * Runs the message board of the current place: posts, optional tabs, an input field and an online
 * count. The data provider brings pages and new posts, the panel copies those fit to show into
 * _playerMesData, and the recycling list draws its rows from there through RefreshItemAct. Opening
 * asks for the tabs first, and only their reply picks the tab and loads its first page. Scrolling
 * near the oldest end asks for older posts, and choosing a tab empties both lists and starts over.
 * OnHide takes the timer, handlers, rows and tabs down again.
 */
#include "social/board/comment_board_panel.h"

#include "engine/core/text.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/kv_component.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/timer_mgr.h"
#include "framework/core/vantoro.h"
#include "framework/resources/template_load.h"
#include "framework/ui/item_ui_base.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "framework/ui/widgets/recycling_scroll_list.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/net/net.h"
#include "social/board/comment_item.h"
#include "social/board/comment_topic_item.h"

namespace vantoro {
namespace {

// Counted in bytes, not characters: in UTF-8 this holds nine ASCII letters or three common Chinese
// characters.
constexpr std::size_t SHORT_NAME_BYTES = 9;
constexpr float ONLINE_COUNT_SECONDS = 3;
/// Where the list is, as a fraction from its oldest end, at or below which the next older page is asked for.
constexpr float TOP_ZONE = 0.3f;
constexpr char HOME_SUFFIX[] = "的小屋";

// A post without an id or text gets no row, though it stays in the provider's list.
bool IsShown(const msg::vtMes& post) {
    return !post.mesid().empty() && !post.mescontent().empty();
}

}  // namespace

// Cuts between whole characters, so no multi-byte one is split. "小明的朋友" has 15 bytes: three
// characters fill the 9, the fourth would make 12, and the result is "小明的...". The dots come on
// top of the limit.
std::string CommentBoardPanel::SubName(const std::string& name) {
    if (name.size() <= SHORT_NAME_BYTES) return name;
    std::string cut;
    for (const char32_t character : text::Decode(name)) {
        const std::string encoded = text::Encode(std::u32string(1, character));
        if (cut.size() + encoded.size() > SHORT_NAME_BYTES) break;
        cut += encoded;
    }
    return cut + "...";
}

void CommentBoardPanel::OnInit() {
    _titleText = Bind<ui::Text>("title");
    _onlineCountText = Bind<ui::Text>("onlineCount");
    _closeBtn = Bind<ui::Button>("close");
    _sendBtn = Bind<ui::Button>("send");
    _inputField = Bind<ui::InputField>("input");
    _verticalRecyclingScrollList = BindWidget<RecyclingScrollList>("list");
    _commentTopic = Bind<ui::ScrollView>("tabs");
    _toggleGroup = Bind("tabRow");
    _emptyContent = Bind("empty");
    // The last chosen tab is remembered for each town; without a town the bare prefix is the key.
    _curPath = KV_LAST_COMMENT_TAB + GameSpaceInfo::Instance().CurrentTownId.value_or("");
    _emptyContent.SetActive(false);

    BtnOnClick();
    // The order matters: the reply to TopicInit's request uses the provider, the placeholder from
    // ChangedTitleText and the list's data source, so TopicInit comes last.
    CommentBoardInfoInit();
    ChangedTitleText();
    OnLineInit();
    RecyclingScrollViewInit();
    TopicInit();
}

void CommentBoardPanel::BtnOnClick() {
    AutoClear(_sendBtn.Clicked(), _eventGroup).Add(this, &CommentBoardPanel::SendOnClick);
    AutoClear(_closeBtn.Clicked(), _eventGroup).Add(this, [] { Vantoro::Init().UIRoot->Hide<CommentBoardPanel>(); });
}

void CommentBoardPanel::CommentBoardInfoInit() {
    _messageBoardDataProvider = std::make_unique<CommentBoardDataProvider>();
    auto& provider = *_messageBoardDataProvider;
    provider.OnRefresh.Add(this, &CommentBoardPanel::OnRefresh);
    provider.OnLoadMore.Add(this, &CommentBoardPanel::OnLoadMore);
    provider.OnAdd.Add(this, &CommentBoardPanel::OnAdd);
    AutoClear(Vantoro::Init().Event->Subscribe<DelCommentEvent>(this, &CommentBoardPanel::OnDeleted), _eventGroup);
}

void CommentBoardPanel::ChangedTitleText() {
    // Tabs stay hidden until OnTabs has received at least one.
    ShowCommentTopic(false);
    const auto& space = GameSpaceInfo::Instance();
    const std::string spaceName = space.CurrentSpaceName.value_or("");
    // Asked before the general home test, so that the player's own home is named from the account
    // and not from the space's name.
    if (space.IsMyHomeSence()) {
        const std::string& nickname = AccountManager::Instance().AccountInfo.nickname();
        _titleText.SetText(SubName(nickname) + HOME_SUFFIX);
        _inputPlaceholder = "在" + nickname + "的小屋留言";
    } else if (space.IsHomeSence()) {
        // The server may name a home after its owner with the suffix already.
        std::string owner = spaceName;
        // For "小明的小屋" this leaves "小明", and the title gets the suffix back once. Left in, the
        // suffix would count towards the short name and give "小明的...的小屋".
        if (owner.ends_with(HOME_SUFFIX)) owner.resize(owner.size() - std::string_view(HOME_SUFFIX).size());
        _titleText.SetText(SubName(owner) + HOME_SUFFIX);
        _inputPlaceholder = "在" + SubName(owner) + "的小屋留言";
    } else {
        _titleText.SetText(spaceName);
        _inputPlaceholder = "在" + spaceName + "留言";
    }
}

void CommentBoardPanel::OnLineInit() {
    auto& timers = *Vantoro::Init().TimerMgr;
    _onlineCountTimer =
        timers.CreateTimer(ONLINE_COUNT_SECONDS, true, false,
                           {this, [this](std::uint32_t, const std::vector<std::any>&) { FetchOnlineCount(); }});
    timers.StartTimer(_onlineCountTimer);
    // Fills in the count on opening, without waiting for the timer's first tick.
    FetchOnlineCount();
}

void CommentBoardPanel::RecyclingScrollViewInit() {
    // The list reads the row count from _playerMesData whenever it asks, so a change to that
    // vector has to be followed by a call that refreshes the list.
    _verticalRecyclingScrollList->DataSource = {{this, &CommentBoardPanel::RefreshItemAct},
                                                [this] { return static_cast<int>(_playerMesData.size()); }};
}

void CommentBoardPanel::TopicInit() {
    auto& root = Vantoro::Init();
    AutoClear(root.Event->Subscribe<CommentBoardTabEvent>(this, &CommentBoardPanel::OnTab), _eventGroup);
    AutoClear(root.Event->Subscribe<ChangdeBoardInputTextEvent>(this, &CommentBoardPanel::OnHint), _eventGroup);
    AutoClear(root.Net->Listen<msg::MsgMesBoardTabResp>(this, &CommentBoardPanel::OnTabs), _eventGroup);
    // Sent after the listener is in place, so the reply cannot be missed.
    root.Net->Send(msg::MsgMesBoardTabReq());
}

void CommentBoardPanel::ShowCommentTopic(bool isShow) {
    Root().Set("hasTabs", isShow);
}

void CommentBoardPanel::ChangedInpuFildPlaceholder(const std::string& text) {
    _inputField.SetPlaceholder(text);
}

void CommentBoardPanel::OnHint(const ChangdeBoardInputTextEvent& hint) {
    ChangedInpuFildPlaceholder(hint.ChangdeText);
}

void CommentBoardPanel::OnTabs(const msg::MsgMesBoardTabResp& reply) {
    if (!SucceededOrToast(reply.codemsg())) return;
    _curTabList.assign(reply.tablist().begin(), reply.tablist().end());
    // Without tabs the place's own placeholder is used; with tabs the text is left to OnHint.
    _curTabList.empty() ? ChangedInpuFildPlaceholder(_inputPlaceholder) : ShowCommentTopic(true);
    // CreateTabItem sets the provider's tab index, which both the scrolling to the tab and the
    // first request then read.
    CreateTabItem();
    LocationTagIndex();
    _messageBoardDataProvider->Refresh();
}

void CommentBoardPanel::CreateTabItem() {
    // The listener stays on while the panel is open, so a further reply replaces the tabs instead
    // of adding to them.
    DestroyTabItem();
    auto& provider = *_messageBoardDataProvider;
    // Tab 1 is the fallback both for a board without tabs and for a town where none was chosen
    // yet.
    provider.CurTabIndex = _curTabList.empty() ? 1 : Vantoro::Init().KV->GetInt(_curPath, 1);
    const TemplatePtr tab = Root().FindTemplate("tab");
    for (const auto& entry : _curTabList) {
        const ui::Item item(TemplateLoad::Instance().Load(tab, &_toggleGroup.Object()));
        auto* toggle = item.GetComponent<CommentTopicItem>();
        _commentTopicItems.emplace_back(toggle);
        toggle->Init(entry, _toggleGroup, provider.CurTabIndex);
    }
}

// Scrolls the row of tabs to the chosen one. Tab 1 needs no scrolling, the highest index or beyond
// goes to the far end, and an index that no tab has leaves the row as it is.
void CommentBoardPanel::LocationTagIndex() {
    const int chosen = _messageBoardDataProvider->CurTabIndex;
    if (_commentTopicItems.empty() || chosen == 1) return;
    int highest = 0;
    for (const auto& item : _commentTopicItems) highest = std::max(highest, item->CurTab().tabindex());
    if (chosen >= highest) return _commentTopic.SetNormalizedPosition(1);
    for (const auto& item : _commentTopicItems) {
        if (item->CurTab().tabindex() != chosen) continue;
        const float width = _toggleGroup.PreferredSize().x;
        // A tab at x 300 in a row 1200 wide gives 0.25. A row without width is skipped, as it
        // would divide by zero.
        if (width > 0) _commentTopic.SetNormalizedPosition(item->Root().Get<float>("x") / width);
        return;
    }
}

void CommentBoardPanel::OnRefresh(const std::vector<BoardPost>& page, bool /*isEnd*/) {
    VantoLog::Debug(fmt::format("留言板数据刷新:{}", page.size()));
    for (const auto& post : page) InsertComment(post, false);
    // The handler is added once, after the first page has come, so scroll reports before that
    // cannot ask for older posts.
    if (!std::exchange(_followsScroll, true)) {
        _verticalRecyclingScrollList->Scrolled().Add(this, &CommentBoardPanel::CheckListStatus);
    }
    RefreshEmptyContent();
    _verticalRecyclingScrollList->RefreshInfo();
}

void CommentBoardPanel::OnLoadMore(const std::vector<BoardPost>& page, bool /*isEnd*/) {
    VantoLog::Debug(fmt::format("留言板数据OnLoadMore :{}", page.size()));
    // Walked backwards because each post goes to the front: with 3 in the list and a page of 1, 2,
    // inserting 2 and then 1 gives 1, 2, 3.
    for (auto post = page.rbegin(); post != page.rend(); ++post) InsertComment(*post, true);
    _verticalRecyclingScrollList->RefreshCellsNoMove();
}

void CommentBoardPanel::OnAdd(const BoardPost& post, int /*index*/) {
    ParkLoadingCard();
    InsertComment(post, false);
    RefreshEmptyContent();
    _verticalRecyclingScrollList->AddInfoRefresh();
}

void CommentBoardPanel::InsertComment(const BoardPost& post, bool atTop) {
    if (!IsShown(*post)) return;
    _playerMesData.insert(atTop ? _playerMesData.begin() : _playerMesData.end(), post);
}

void CommentBoardPanel::RefreshEmptyContent() {
    // Asks the provider and not the rows, so posts that get no row still count as content here.
    const bool isEmpty = _messageBoardDataProvider->IsEmpty();
    _emptyContent.SetActive(isEmpty);
    VantoLog::Debug(fmt::format("是否为空：{}", isEmpty));
}

void CommentBoardPanel::CheckListStatus(float position) {
    // The position runs from the oldest end to 1 at the newest: 0.3 is still Top, 0.31 is
    // Scrolling.
    const Status status = position >= 1 ? Status::Bottom : position > TOP_ZONE ? Status::Scrolling : Status::Top;
    // With the first row out of view the card is put away; with it in view and no older posts
    // left, the card says that the top is reached.
    if (_verticalRecyclingScrollList->FirstShown() > 0) {
        ParkLoadingCard();
    } else if (_messageBoardDataProvider->IsEnd && !_emptyContent.IsActive()) {
        RefreshLoadingStatus();
    }
    // Only entering the top zone loads a page. Further moves inside it ask for nothing until the
    // list has left it and come back.
    if (std::exchange(_status, status) == status || status != Status::Top) return;
    VantoLog::Debug("Top");
    _messageBoardDataProvider->LoadMore();
}

void CommentBoardPanel::ParkLoadingCard() {
    auto& list = *_verticalRecyclingScrollList;
    // Without a card there is nothing to reset. Otherwise the text goes back to the loading one,
    // undoing what RefreshLoadingStatus wrote.
    if (!list.LoadingCard()) return;
    list.RefCommentLoading(false);
    list.ChangeTipText("加载中");
}

void CommentBoardPanel::RefreshLoadingStatus() {
    auto& list = *_verticalRecyclingScrollList;
    list.ChangeTipText("到顶了");
    list.RefCommentLoading(true);
}

void CommentBoardPanel::RefreshItemAct(const ui::Item& refObj, int index) {
    auto* row = refObj.GetComponent<ItemUIBase>();
    if (!row) return VantoLog::error(fmt::format("itemUIBase == null   index:{}", index));
    // An index beyond the posts is ignored, leaving the row unchanged.
    if (index < 0 || index >= std::ssize(_playerMesData)) return;
    // A shared pointer of its own, so the like callback below keeps the post alive even after it
    // has left the list.
    const BoardPost post = _playerMesData[index];
    // The like goes to the post that the row shows now.
    const Callback<bool> like(this,
                              [this, post](bool isLike) { _messageBoardDataProvider->LikeMessage(post, isLike); });
    row->RefreshItem({index, post, like, _messageBoardDataProvider->CurTabIndex});
}

void CommentBoardPanel::SendOnClick() {
    const std::string typed = _inputField.GetText();
    // Spaces and line breaks alone count as empty, but what is sent is the text as typed, not the
    // trimmed one.
    if (text::Replace(text::Trim(typed), "\n", "").empty()) {
        Vantoro::Init().UIToast->Toast("输入不可以为空哦");
    } else {
        _messageBoardDataProvider->SendMessage(typed);
    }
    // Cleared in both cases and without waiting for the reply, so a post that the server refuses
    // has to be typed again.
    _inputField.SetText("");
}

void CommentBoardPanel::OnDeleted(const DelCommentEvent& deleted) {
    ParkLoadingCard();
    auto& list = *_verticalRecyclingScrollList;
    const auto found =
        std::ranges::find_if(_playerMesData, [&](const BoardPost& post) { return post->mesid() == deleted.VtMesID; });
    // An id that is not in this list, such as one from another tab, removes nothing.
    if (found != _playerMesData.end()) {
        // The index and the provider's delete come before the erase, which makes the iterator
        // invalid; the list is told afterwards, when the row count is already the new one.
        const int index = static_cast<int>(found - _playerMesData.begin());
        _messageBoardDataProvider->DeleteMessage(*found);
        _playerMesData.erase(found);
        list.DelInfoRefresh(index);
    }
    if (!_playerMesData.empty()) return _emptyContent.SetActive(false);
    list.ClearAllItem();
    _emptyContent.SetActive(true);
    ParkLoadingCard();
}

// A page or post of the old tab that is still on its way is dropped when it comes.
void CommentBoardPanel::OnTab(const CommentBoardTabEvent& chosen) {
    auto& provider = *_messageBoardDataProvider;
    _playerMesData.clear();
    provider.Clear();
    _verticalRecyclingScrollList->ClearAllItem();
    ParkLoadingCard();
    _emptyContent.SetActive(false);
    provider.CurTabIndex = chosen.CurTabIndex;
    // Puts the bound back to the first page, so the reply arrives through OnRefresh. If a page of
    // the old tab is still awaited, the Fetch below does nothing and OnPage asks for the new tab
    // once that reply is in.
    provider.ChangeTabTopic();
    provider.Fetch();
    // Stored under the town's key, where CreateTabItem reads it at the next opening.
    Vantoro::Init().KV->SetInt(_curPath, provider.CurTabIndex);
}

// Counts the whole island on a square and the single scene elsewhere. Runs on opening and on each
// timer tick; a failed reply shows no toast and leaves the last number standing.
void CommentBoardPanel::FetchOnlineCount() {
    const auto& space = GameSpaceInfo::Instance();
    auto& net = *Vantoro::Init().Net;
    if (space.IsSquareSence()) {
        msg::MsgIslandOnlineNumReq request;
        // Copied into the callback, so the reply is searched for the island that was asked about
        // even if the player has moved on.
        const std::string colmar = space.CurrentColmarID.value_or("");
        request.add_island(colmar);
        net.SendAndListen<msg::MsgIslandOnlineNumResp>(request, this,
                                                       [this, colmar](const msg::MsgIslandOnlineNumResp& reply) {
                                                           if (reply.codemsg().code() != STATUS_OK) return;
                                                           const auto entry = reply.onlinenum().find(colmar);
                                                           if (entry != reply.onlinenum().end()) {
                                                               ShowOnlineCount(entry->second);
                                                           }
                                                       });
        return;
    }
    msg::MsgSceneDetailsReq request;
    request.set_sceneid(space.GetCurrentSceneCode());
    net.SendAndListen<msg::MsgSceneDetailsResp>(request, this, [this](const msg::MsgSceneDetailsResp& reply) {
        if (reply.codemsg().code() == STATUS_OK) ShowOnlineCount(reply.scenecount());
    });
}

void CommentBoardPanel::ShowOnlineCount(int count) {
    _onlineCountText.SetText(fmt::format("{} 人在线", count));
}

void CommentBoardPanel::DestroyItems() {
    const auto& list = *_verticalRecyclingScrollList;
    for (const auto& child : list.Content().Children()) {
        auto* row = child.GetComponent<CommentItem>();
        // Children that are not post rows, or are already being destroyed, are passed over, so no
        // row is unloaded twice.
        if (!row || row->IsDying()) continue;
        row->Hide();
        TemplateLoad::Instance().UnLoad(&child.Object());
        VantoLog::Debug("销毁item!");
    }
    if (const auto* card = list.LoadingCard()) TemplateLoad::Instance().UnLoad(&card->Object());
}

void CommentBoardPanel::DestroyTabItem() {
    for (auto item = _commentTopicItems.rbegin(); item != _commentTopicItems.rend(); ++item) {
        // An entry whose tab is already gone is skipped; the vector is emptied afterwards so that
        // CreateTabItem starts from nothing.
        if (!*item) continue;
        (*item)->Hide();
        TemplateLoad::Instance().UnLoad(&(*item)->Object());
    }
    _commentTopicItems.clear();
}

void CommentBoardPanel::OnHide() {
    VantoLog::Debug("释放留言板");
    UIBase::OnHide();
    auto& list = *_verticalRecyclingScrollList;
    // Scroll handlers go first, so that clearing the cells cannot call CheckListStatus and ask for
    // another page.
    list.Scrolled().Clear();
    _commentTopic.Scrolled().Clear();
    _messageBoardDataProvider->Releases();
    // Clearing the cells would destroy the rows without a word, so they go first, each with its line.
    DestroyItems();
    list.ClearCells();
    auto& timers = *Vantoro::Init().TimerMgr;
    timers.StopTimer(_onlineCountTimer);
    // The timer would otherwise keep asking for the count of a closed panel. The id becomes 0, so
    // it is not destroyed again.
    timers.DestroyTimer(std::exchange(_onlineCountTimer, 0));
    _playerMesData.clear();
    DestroyTabItem();
    ShowCommentTopic(false);
    _emptyContent.SetActive(false);
}

}  // namespace vantoro
