/*
 * Fills the cards that show a place and the people in it: a big one for a player's home and a
 * small one for a place with friends. Both take their look from a table style, set the tap and
 * pass the people to SetupSecondLine, which rebuilds the avatars and the line of names. Tapping
 * the big card asks to travel to the home; tapping the small one opens a friend list, and its
 * separate button reports the destination. The small card also polls the download manager in
 * Update to show the progress of its scene's bundle.
 */
#include "world/screens/sence_online_card.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/vantoro.h"
#include "framework/resources/asset_load.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_toast.h"
#include "framework/ui/widgets/avatar_widget.h"
#include "ops/hotupdate/down_load_bundle.h"
#include "ops/hotupdate/hot_patch_manager.h"
#include "session/launch/game_space_info.h"
#include "world/components/place_com.h"

namespace vantoro {

class FriendListPanel;

namespace {

constexpr std::size_t SHOWN_PEOPLE = 3;
constexpr char SEPARATOR[] = "、";
constexpr char AND_MORE[] = "等";
// A first name longer than this is shown alone, followed by AND_MORE.
constexpr int LONG_FIRST_NAME = 7;
// A line up to this length is kept whole, even when it is too wide.
constexpr int LONG_LINE = 8;

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

void SenceOnlineCard::Configure(const Fields& fields) {
    m_Breviary = fields["breviary"].Or(m_Breviary);
}

void SenceOnlineCard::Awake() {
    m_firstText = Bind<ui::Text>("title");
    m_SecondText = Bind<ui::Text>("names");
    m_AvatarList = Bind("avatars");
    m_CardBg = Bind("background");
    m_SpaceImage = Bind<ui::Image>("picture");
    m_Container = Bind("people");
    // The whole card is the tap area, so the button is the root itself.
    m_CardBtn = Root().As<ui::Button>();
}

std::string SenceOnlineCard::GetSceneNameByTitle(const std::string& title) {
    // The first match wins, so the order matters: "广场舞的小屋" is a Home, though it also contains the
    // word for a square. The tent suffix is three characters long, so a length of 4 demands an
    // owner's name before it.
    if (text::Length(title) >= 4 && title.ends_with("的帐篷")) return "TentInside";
    if (Contains(title, "的小屋")) return "Home";
    if (Contains(title, "咖啡馆")) return "CoffeeShop";
    if (Contains(title, "广场")) return "Square";
    return "";
}

bool SenceOnlineCard::IsFootBallField() {
    const auto& world = Vantoro::Init().EcsWorld;
    const IEntity* player = world ? world->GetPlayerEntity() : nullptr;
    const auto* place = player ? player->GetComponent<PlaceCom>() : nullptr;
    // No world, no player or no PlaceCom counts as not being on the field.
    return place && place->CurPlayerPlace == PlayerPlace::FootBall;
}

void SenceOnlineCard::ShowStyle(const table::SceneStyleInfo* style) {
    // Without a style the card keeps its present look; a colour that does not parse likewise
    // leaves the background as it is.
    if (!style) return;
    if (const auto color = text::ToColor(style->StyleColor)) m_CardBg.Set("color", *color);
    const bool hasPicture = !style->ShowTexPath.empty();
    // Hidden when the style has no picture, so that a card filled again does not show the one from
    // before.
    m_SpaceImage.SetActive(hasPicture);
    if (hasPicture) m_SpaceImage.SetTexture(AssetLoad::Instance().LoadAsset<Texture>(style->ShowTexPath));
}

void SenceOnlineCard::SetTap(std::function<void()> tap) {
    // Handlers add up, so the old one goes first; otherwise a card filled twice would run both
    // taps.
    m_CardBtn.Clicked().Clear();
    m_CardBtn.Clicked().Add(this, std::move(tap));
}

void SenceOnlineCard::SetupSecondLine(const std::vector<msg::basePlayer>& players) {
    // Avatars are only appended below, so those from the last filling have to go first.
    ClearAvatars();
    for (std::size_t index = 0; index < players.size() && index < SHOWN_PEOPLE; ++index) CreateAvatar(players[index]);
    if (players.size() > SHOWN_PEOPLE) {
        auto* count = TemplateLoad::Instance().Load(Root().FindTemplate("avatar"), &m_AvatarList.Object());
        auto* widget = count->GetComponent<AvatarWidget>();
        widget->Init();
        // The number is the total, not the rest: five people give three heads and a 5.
        widget->OnShowNumber(static_cast<int>(players.size()));
        widget->SetWhiteBg(true);
        widget->SetHighLight(false);
    }
    PlayerNameBreviaryShow(players);
}

void SenceOnlineCard::CreateAvatar(const msg::basePlayer& player) {
    auto* object = TemplateLoad::Instance().Load(Root().FindTemplate("avatar"), &m_AvatarList.Object());
    auto* widget = object->GetComponent<AvatarWidget>();
    widget->Init();
    widget->OnShow(std::to_string(player.model()), true);
    widget->SetHighLight(false);
}

void SenceOnlineCard::ClearAvatars() {
    auto children = m_AvatarList.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) child->Object().Destroy();
}

std::string SenceOnlineCard::Shorten(const std::string& line, const std::string& firstName) {
    // Tested before the line's length, so a long first name is never cut, only the names after it
    // are dropped.
    if (text::Length(firstName) > LONG_FIRST_NAME) return firstName + AND_MORE;
    if (text::Length(line) <= LONG_LINE) return line;
    // Takes one character more than LONG_LINE and gives it back if it is a separator.
    // "ABC、DEFG、HI" has a separator in ninth place and becomes "ABC、DEFG等"; "AB、CDEF、GHI" becomes
    // "AB、CDEF、G等".
    std::string cut = text::Cut(line, LONG_LINE + 1);
    if (cut.ends_with(SEPARATOR)) cut = text::Cut(line, LONG_LINE);
    return cut + AND_MORE;
}

void SenceOnlineCard::PlayerNameBreviaryShow(const std::vector<msg::basePlayer>& players) {
    std::string line;
    for (std::size_t index = 0; index < players.size() && index < SHOWN_PEOPLE; ++index) {
        if (index > 0) line += SEPARATOR;
        line += players[index].nickname();
    }
    // Four people A, B, C and D give "A、B、C等".
    if (players.size() > SHOWN_PEOPLE) line += AND_MORE;
    m_SecondText.SetText(line);
    // The width is that of the full line, which is why it is set before being shortened. The empty
    // check also guards players[0] below.
    if (m_SecondText.PreferredSize().x < m_Breviary || players.empty()) return;
    m_SecondText.SetText(Shorten(line, players[0].nickname()));
}

void SenceOnlineCardBig::SetData(const msg::friendPlayer& player, const std::vector<msg::playerDSV>& players) {
    std::vector<msg::basePlayer> people;
    for (const auto& present : players) people.push_back(present.base());
    const std::string uid = player.base().uid(), nickname = player.base().nickname();
    // The tap runs later, so it holds its own copies of both strings rather than references to the
    // message. The suffix added here is also what makes GetSceneNameByTitle choose the Home style.
    UpdataPanelData(nickname + "的小屋", people, [uid, nickname] { GoHome(uid, nickname); });
}

void SenceOnlineCardBig::UpdataPanelData(const std::string& title, const std::vector<msg::basePlayer>& players,
                                         std::function<void()> onClickCallBack) {
    ShowStyle(Vantoro::Init().TableData->GetSceneStyleInfo(GetSceneNameByTitle(title), "01"));
    SetTap(std::move(onClickCallBack));
    m_firstText.SetText(title);
    m_Container.SetActive(!players.empty());
    // The old heads and names are removed as well as hidden, so nothing from the last filling is
    // left when the container is shown again.
    if (players.empty()) {
        ClearAvatars();
        m_SecondText.SetText("");
        return;
    }
    SetupSecondLine(players);
}

void SenceOnlineCardBig::GoHome(const std::string& uid, const std::string& nickname) {
    auto& root = Vantoro::Init();
    if (IsFootBallField()) return root.UIToast->Toast("足球场内不能跳转小屋!");
    // Built from the same colmar, town and space ids as the command below; if one side changes,
    // the other has to follow, or the user could be sent to the home they are already in.
    if (fmt::format("201-01-{}", uid) == GameSpaceInfo::Instance().GetCurrentSceneCode()) {
        return root.UIToast->Toast("当前就是该玩家小屋");
    }
    root.Event->Fire(GoToSpaceCommand{.colmarID = "201",
                                      .townId = "01",
                                      .spaceId = uid,
                                      .targetScenceName = nickname + "的小屋",
                                      .isNeedConfirm = true});
}

void SenceOnlineCardBig::Hide() {
    // Drops the tap and the heads; UpdataPanelData sets both again.
    m_CardBtn.Clicked().Clear();
    ClearAvatars();
}

void SenceOnlineCardSmall::OnInit() {
    m_SpaceBut = Bind<ui::Button>("go");
    m_ScheduleBar = Bind("progress");
    m_Schedule = Bind("progressFill");
    m_signRoot = Bind("sign");
    m_sign = Bind<ui::Text>("signText");
    // Starts with no sign and an empty, hidden bar. OnInit has to run before SetData, which writes
    // to the sign bound here.
    progressValue = 0;
    SetSignShowState("");
    SetScheduleBarShowState(false);
    m_SpaceBut.OnClick(this, &SenceOnlineCardSmall::SpaceButOnClickCallBack);
}

void SenceOnlineCardSmall::SetData(const std::string& title, const FriendManagerLocation& friendLocationInfo,
                                   Callback<const SpaceButOnClickData&> callBack) {
    spaceButOnClickCallBack = std::move(callBack);
    colmarID = friendLocationInfo.colmarID;
    sceneID = friendLocationInfo.sceneID;
    spaceId = friendLocationInfo.spaceId;
    sceneName = friendLocationInfo.scenceName;
    // This style, found by the full id, serves the download checks and the button. The card's look
    // and sign come from the location's own styleInfo instead, and either may be null.
    sceneStyleInfo = Vantoro::Init().TableData->GetSceneStyleInfoByServerSceneForm(
        fmt::format("{}-{}-{}", colmarID, sceneID, spaceId));
    const auto friends = friendLocationInfo.friendList;
    ShowStyle(friendLocationInfo.styleInfo);
    SetSignShowState(friendLocationInfo.styleInfo ? friendLocationInfo.styleInfo->Sign : "");
    // The tap captures the title and the friend list pointer, not the card, and opens the list for
    // this place only.
    SetTap([title, friends] {
        Vantoro::Init().UIRoot->Show<FriendListPanel>(
            {{"IsShowAllFriend", false}, {"Location", title}, {"Players", friends}});
    });
    m_firstText.SetText(title);
    std::vector<msg::basePlayer> people;
    // A null list is treated as nobody present.
    if (friends) {
        for (const auto& player : *friends) people.push_back(player.base());
    }
    // Unlike on the big card, the container stays visible with nobody in it.
    m_Container.SetActive(true);
    if (people.empty()) {
        ClearAvatars();
        m_SecondText.SetText("");
        return;
    }
    SetupSecondLine(people);
}

void SenceOnlineCardSmall::SetSignShowState(const std::string& showInfo) {
    m_signRoot.SetActive(!showInfo.empty());
    if (!showInfo.empty()) m_sign.SetText(showInfo);
}

void SenceOnlineCardSmall::SetScheduleBarShowState(bool isShowState) {
    if (m_ScheduleBar.IsActive() != isShowState) m_ScheduleBar.SetActive(isShowState);
    if (isShowState) return;
    // UpdataSchedule accepts only rising values, so without this reset the next download would
    // show nothing until it passed the old one.
    progressValue = 0;
    m_Schedule.SetWidth(0);
}

void SenceOnlineCardSmall::UpdataSchedule(float value) {
    // The bar never moves back: after 0.6 a value of 0.5 is ignored. At 0.5 the fill is half of
    // maxSchedule wide.
    if (value <= progressValue) return;
    progressValue = value;
    m_Schedule.SetWidth(maxSchedule * value);
}

namespace {

std::string Lower(std::string name) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

void SenceOnlineCardSmall::Update() {
    const auto& updates = Vantoro::Init().hotPatchManager;
    const auto* manager = updates.Get();
    // The bar shows only while this card's own bundle is the current download. When that ends or
    // another bundle takes its place, the else branch hides the bar and resets it. The table's
    // name is lowered because the comparison is exact.
    if (sceneStyleInfo && manager && manager->m_StartDownload && manager->m_CurDownload &&
        manager->m_CurDownload->m_FileNameWithoutExt == Lower(sceneStyleInfo->ABName)) {
        SetScheduleBarShowState(true);
        UpdataSchedule(manager->m_CurDownload->GetProcess());
    } else {
        SetScheduleBarShowState(false);
    }
}

bool SenceOnlineCardSmall::IsDownLoadSceneAB() const {
    const auto* manager = Vantoro::Init().hotPatchManager.Get();
    if (!sceneStyleInfo || !manager || !manager->m_StartDownload) return false;
    // Searches the manager's list of names rather than the current download alone, so the button
    // can be refused while Update shows no bar.
    const auto& names = manager->DownLoadABName();
    return std::find(names.begin(), names.end(), Lower(sceneStyleInfo->ABName)) != names.end();
}

void SenceOnlineCardSmall::SpaceButOnClickCallBack() {
    auto& root = Vantoro::Init();
    if (IsFootBallField()) return root.UIToast->Toast("足球场不能跳转！");
    if (IsDownLoadSceneAB()) return root.UIToast->Toast("正在下载中");
    // Passes on what the last SetData stored; the style may be null if none was found for the id.
    spaceButOnClickCallBack({colmarID, sceneID, spaceId, sceneName, sceneStyleInfo});
}

void SenceOnlineCardSmall::Hide() {
    m_CardBtn.Clicked().Clear();
    // This also removes the handler that OnInit added, and SetData does not restore it, so the
    // button needs OnInit again before the card is reused.
    m_SpaceBut.Clicked().Clear();
    ClearAvatars();
}

}  // namespace vantoro
