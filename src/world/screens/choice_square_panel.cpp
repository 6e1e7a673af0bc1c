/*
 * Builds one card per square once two server replies are in, then carries a tapped square through
 * to the scene change. OnShow sends both requests, the replies are only stored, and Update calls
 * InitSquareInfo until both are there. The stored friends reply doubles as the signal to build,
 * and building consumes it. A tap goes through the enter request and the bundle check to
 * GoToSpaceCommand, with the chosen style kept in sceneStyleInfo and isSwitchScene holding off
 * further taps in between.
 */
#include "world/screens/choice_square_panel.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "framework/ui/ui_toast.h"
#include "ops/hotupdate/hot_patch_manager.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/net/net.h"

namespace vantoro {
namespace {

constexpr char SQUARE_SCENE[] = "Square";
/// A square's space id, and also its town.
constexpr char SQUARE_SPACE[] = "02";
constexpr int FRIEND_RELATION = 1;
constexpr std::size_t SHOWN_FRIENDS = 3;
/// Longer names end in "...等".
constexpr int NAMES_LENGTH = 5;

Vantoro& App() {
    return Vantoro::Init();
}

// Without a row for the scene this hands out a static empty list, so the returned reference stays
// valid and the loops over the squares do nothing.
const std::vector<table::SceneStyleInfo>& Squares() {
    static const std::vector<table::SceneStyleInfo> NONE;
    const auto* scene =
        App().TableData->GetJsonInfoByAB<table::GameSceneInfo>("SceneInfo").GetSceneInfoBySceneName(SQUARE_SCENE);
    return scene ? scene->StyleList : NONE;
}

}  // namespace

void ChoiceSquarePanel::OnInit() {
    // A successful switch closes the sheet with this still true, so it has to be cleared before
    // the cards can take a tap again.
    isSwitchScene = false;
    closeBtn = Bind<ui::Button>("closeBtn");
    squareInfoRoot = Bind("squareInfoRoot");
    squareInfoElement = Root().FindTemplate("squareInfoElement");
    root = Bind("root");
    closeBtn.OnClick(this, &ChoiceSquarePanel::CloseBtnOnClickCallBack);
    AddNetEvent();
    OnUpMoveRoot();
}

void ChoiceSquarePanel::OnShow() {
    FetchMyFriendData();
    GetSquarePeopleCount();
}

void ChoiceSquarePanel::AddNetEvent() {
    _unListen.push_back(
        App().Net->Listen<msg::MsgGetMyFriendsResp>(this, &ChoiceSquarePanel::MsgGetMyFriendsRespCallBack));
}

void ChoiceSquarePanel::FetchMyFriendData() {
    App().Net->Send(msg::MsgGetMyFriendsReq{});
}

// One request covers all squares. A reply with a code other than 200 leaves the stored counts as
// they were, and InitSquareInfo builds nothing while there are none.
void ChoiceSquarePanel::GetSquarePeopleCount() {
    msg::MsgIslandOnlineNumReq request;
    for (const auto& square : Squares()) request.add_island(square.StyleID);
    App().Net->SendAndListen<msg::MsgIslandOnlineNumResp>(request, this,
                                                          [this](const msg::MsgIslandOnlineNumResp& reply) {
                                                              if (reply.codemsg().code() == 200)
                                                                  msgIslandOnlineNumResp = reply;
                                                          });
}

// Keeps a copy, because the cards are built later, in Update, and ArrangeFriend hands out pointers
// into the stored message.
void ChoiceSquarePanel::MsgGetMyFriendsRespCallBack(const msg::MsgGetMyFriendsResp& data) {
    msgGetMyFriendsResp = data;
}

void ChoiceSquarePanel::InitSquareInfo() {
    if (!msgGetMyFriendsResp || !msgIslandOnlineNumResp) return;
    // A friends reply that someone else asked for may come after the first: it replaces the cards.
    ClearSquareInfo();
    // The groups point into msgGetMyFriendsResp, so it must stay in place and unchanged until the
    // loop is done.
    const auto friends = ArrangeFriend(*msgGetMyFriendsResp);
    for (const auto& square : Squares()) {
        const ui::Item card(TemplateLoad::Instance().Load(squareInfoElement, &squareInfoRoot.Object()));
        card.SetScale(1);
        const auto group = friends.find(square.StyleID);
        std::vector<const msg::friendPlayer*> shown;
        if (group != friends.end()) {
            const auto& all = group->second;
            // With five friends in a square the first three are shown by name and head, while
            // FriendCount still says 5; with two, both are shown.
            shown.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), SHOWN_FRIENDS)));
        }
        SquareInfoElement::SquareInfo info{
            .sceneStyleInfo = square,
            .SquarePeopleCount = GetSquareCharactCount(square.StyleID),
            .FriendName = GetShowFriendName(shown),
            .FriendCount = group == friends.end() ? 0 : static_cast<int>(group->second.size()),
            .butOnClickCallBack = {this, &ChoiceSquarePanel::SquareButOnClickCallBack}};
        for (const auto* shownFriend : shown) info.FriendHeadID.push_back(shownFriend->base().model());
        auto& element = *card.GetComponent<SquareInfoElement>();
        element.OnInit(info);
        squareInfos.emplace_back(&element);
    }
    // Comes last because friends and shown point into this message. Emptying it makes the next
    // Update return at once. The counts are kept, so a later friends reply can rebuild the cards
    // on its own.
    msgGetMyFriendsResp.reset();
}

void ChoiceSquarePanel::ClearSquareInfo() {
    // The list is emptied before the first card is unloaded, so a card is not unloaded twice; a
    // reference that has gone empty is skipped.
    for (const auto& card : std::exchange(squareInfos, {})) {
        if (card) TemplateLoad::Instance().UnLoad(&card->Object());
    }
}

// Groups by the part of the scene id before the first dash, which is compared with a square's
// StyleID: "12-3-02" goes under "12". An id without a dash is used whole, since substr then runs
// to the end. The result is valid only as long as the reply.
ChoiceSquarePanel::FriendGroups ChoiceSquarePanel::ArrangeFriend(const msg::MsgGetMyFriendsResp& reply) {
    FriendGroups groups;
    for (const auto& player : reply.friendlist()) {
        if (player.relation() != FRIEND_RELATION || !player.location().online()) continue;
        const auto& scene = player.location().sceneid();
        groups[scene.substr(0, scene.find('-'))].push_back(&player);
    }
    return groups;
}

// Must be called only once the counts are in, which InitSquareInfo checks first. A square that the
// reply leaves out counts as "0".
std::string ChoiceSquarePanel::GetSquareCharactCount(const std::string& styleID) const {
    const auto& counts = msgIslandOnlineNumResp->onlinenum();
    const auto count = counts.find(styleID);
    return count == counts.end() ? "0" : std::to_string(count->second);
}

// The length is tested before each further character, not after the last. "abcd" and "efgh" grow
// to "abcd、e", six units, and the next character ends it as "abcd、e...等"; a lone "abcdef" comes
// back whole. The separator counts towards the length and is added only with a name's first
// character, so an empty nickname adds nothing.
std::string ChoiceSquarePanel::GetShowFriendName(const std::vector<const msg::friendPlayer*>& friends) {
    std::string names;
    for (std::size_t i = 0; i < friends.size(); ++i) {
        const auto characters = text::Decode(friends[i]->base().nickname());
        for (std::size_t c = 0; c < characters.size(); ++c) {
            // Counted in UTF-16 units, and cut between whole characters.
            if (text::Length(names) > NAMES_LENGTH) return names + "...等";
            if (i > 0 && c == 0) names += "、";
            names += text::Encode(characters.substr(c, 1));
        }
    }
    return names;
}

void ChoiceSquarePanel::SquareButOnClickCallBack(const table::SceneStyleInfo& style) {
    if (isSwitchScene) return;
    isSwitchScene = true;
    // Copied into the member because the replies arrive after this call has returned and their
    // callbacks read the style from there.
    sceneStyleInfo = style;
    const auto& uid = AccountManager::Instance().Uid();
    const auto* world = App().EcsWorld.Get();
    if (!world || !world->GetEntityByNetID(uid)) return VantoLog::error("获取玩家实体失败！");
    msg::MsgWantEnterReq request;
    // The style id leads, as in the scene ids that ArrangeFriend splits: style "12" gives "12-",
    // then the town, then "-02".
    request.set_forward(fmt::format("{}-{}-{}", style.StyleID, GameSpaceInfo::SQUARE_TOWN, SQUARE_SPACE));
    VantoLog::Debug("想要去的空间：" + request.forward());
    // Owned by this sheet: a reply that comes after it has closed goes nowhere.
    App().Net->SendAndListen<msg::MsgWantEnterResp>(request, this, &ChoiceSquarePanel::WantEnterRespCallBack);
}

// A refusal shows the server's error and lets the user tap again. On 200 the lock stays on while
// the bundle version is checked.
void ChoiceSquarePanel::WantEnterRespCallBack(const msg::MsgWantEnterResp& reply) {
    VantoLog::Debug("收到的回复：" + std::to_string(reply.codemsg().code()));
    if (reply.codemsg().code() != 200) {
        App().UIToast->ToastErrorCode(reply.codemsg());
        isSwitchScene = false;
        return;
    }
    App().hotPatchManager->CheckDynamicABVersion(sceneStyleInfo.ABName,
                                                 {this, &ChoiceSquarePanel::CheckDynamicABVersionCallBack});
}

// A missing bundle only starts the download and unlocks the cards; the user has to tap again
// afterwards, which asks the server anew. With the bundle in place the sheet fires the command and
// closes without sliding out.
void ChoiceSquarePanel::CheckDynamicABVersionCallBack(bool isNeedDownload) {
    if (isNeedDownload) {
        isSwitchScene = false;
        // The toast is the root's, so that it comes even after this sheet has closed.
        App().hotPatchManager->StartDownLoadDynamicAB(sceneStyleInfo.ABName,
                                                      {&App(), &ChoiceSquarePanel::StartDownLoadDynamicABCallBack});
        return;
    }
    App().Event->Fire(GoToSpaceCommand{.colmarID = sceneStyleInfo.StyleID,
                                       .townId = GameSpaceInfo::SQUARE_TOWN,
                                       .spaceId = SQUARE_SPACE,
                                       .targetScenceName = sceneStyleInfo.Name,
                                       .isNeedConfirm = false});
    VantoLog::Debug(fmt::format("切换场景：{} - {} - {} - {}", sceneStyleInfo.StyleID, GameSpaceInfo::SQUARE_TOWN,
                                SQUARE_SPACE, sceneStyleInfo.Name));
    Close();
}

void ChoiceSquarePanel::StartDownLoadDynamicABCallBack(bool isFinish) {
    App().UIToast->Toast(isFinish ? "资源下载成功！" : "资源下载失败！");
}

void ChoiceSquarePanel::CloseBtnOnClickCallBack() {
    // Close runs only when the slide has ended, so the sheet stays alive while it moves.
    OnDownMoveRoot({this, &ChoiceSquarePanel::Close});
}

void ChoiceSquarePanel::OnUpMoveRoot(const Action& moveEndCallBack) {
    // The start is set explicitly, so the sheet rises the full 820 units wherever root was left.
    root.SetAnchoredPosition({0, HIDDEN_Y});
    root.MoveTo({0, 0}, SLIDE_SECONDS).OnComplete(moveEndCallBack);
}

void ChoiceSquarePanel::OnDownMoveRoot(const Action& moveEndCallBack) {
    root.SetAnchoredPosition({0, 0});
    root.MoveTo({0, HIDDEN_Y}, SLIDE_SECONDS).OnComplete(moveEndCallBack);
}

void ChoiceSquarePanel::OnHide() {
    UIBase::OnHide();
    closeBtn.Clicked().Clear();
    ClearSquareInfo();
    // The friends listener was registered by hand and has to be released by hand; swapping the
    // list out first means each handle is called once.
    for (const auto& release : std::exchange(_unListen, {})) release();
}

}  // namespace vantoro
