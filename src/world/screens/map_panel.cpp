/*
 * Draws the current square's map with a marker for each reported player, an icon for each tent and
 * a head count for the coffee shop. OnInit picks the map's data, on whose scale and origin all
 * placing depends; without it no marker or icon is made. While the panel is shown, positions
 * arrive by push and in the reply to the open request, the head count by a timer, and tents
 * through a bridge system in the entity world. OnHide ends the requests' timer and the bridge and
 * removes the tent icons.
 */
#include "world/screens/map_panel.h"

#include <ranges>

#include "framework/core/ecs/ecs_world.h"
#include "framework/core/timer_mgr.h"
#include "framework/core/vantoro.h"
#include "framework/resources/asset_load.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "session/account/account_manager.h"
#include "session/account/friend_manager.h"
#include "session/launch/game_space_info.h"
#include "session/net/net.h"
#include "world/components/tent_com.h"
#include "world/screens/map_points.h"

namespace vantoro {
namespace {

constexpr float ONLINE_COUNT_SECONDS = 3;
constexpr int MOST_SHOWN_COUNT = 99;
constexpr char COFFEE_SHOP_OF_SQUARE[] = "-03-03";

bool IsTent(const IEntity& entity) {
    return entity.HasComponent<TentCom>();
}

}  // namespace

void MapPanel::OnInit() {
    UIBase::OnInit();
    _point = Root().FindTemplate("point");
    _playerPoint = Root().FindTemplate("playerPoint");
    _friendPoint = Root().FindTemplate("friendPoint");
    _tentIcon = Root().FindTemplate("tentIcon");
    _closeBtn = Bind<ui::Button>("_closeBtn");
    _coffeeCountBg = Bind("_coffeeCountBg");
    _coffeeCountText = Bind<ui::Text>("_coffeeCountText");
    mapPanelBg = Bind<ui::Image>("mapPanelBg");
    coffeeCountBg = _coffeeCountBg;
    // Has to precede the two calls below, which do nothing while mapInfo is null, and follow the
    // binding of the items they use.
    mapInfo = GetMapInfo();
    SetMapBgSpirit();
    SetCoffeeCountBgPos();
}

const table::MapInfo* MapPanel::GetMapInfo() {
    const auto colmar = GameSpaceInfo::Instance().CurrentColmarID.value_or("");
    return Vantoro::Init().TableData->GetJsonInfoByAB<table::SquareMapInfo>("MapInfo").GetMapInfoBySquareID(colmar);
}

void MapPanel::SetMapBgSpirit() {
    if (mapInfo) mapPanelBg.SetTexture(AssetLoad::Instance().LoadAsset<Texture>(mapInfo->MapTexturePath));
}

void MapPanel::SetCoffeeCountBgPos() {
    if (mapInfo) coffeeCountBg.SetAnchoredPosition(mapInfo->GetCoffeeCountBgPos());
}

void MapPanel::OnShow() {
    auto& root = Vantoro::Init();
    AutoClear(_closeBtn.Clicked(), _eventGroup).Add(this, &MapPanel::Close);
    // Listening starts before the server is told that the map is open, so a push that follows at
    // once is not missed.
    AutoClear(root.Net->Listen<msg::MsgOpenMapPush>(
                  this, [this](const msg::MsgOpenMapPush& push) { OnPeopleMove(push.single()); }),
              _eventGroup);
    SetMapOpen(true);
    _onlineCountTimer =
        root.TimerMgr->CreateTimer(ONLINE_COUNT_SECONDS, true, false, {this, [this] { FetchOfficeOnlineCount(); }});
    root.TimerMgr->StartTimer(_onlineCountTimer);
    // Asks for the first count here rather than leaving it to the timer.
    FetchOfficeOnlineCount();
    if (auto* world = root.EcsWorld.Get()) {
        tentBridgeSystem = world->AddBridgeSystem(
            &IsTent, {}, {}, {this, [this](const EntitySet& tents) { FixedUpdateCareEntityByTentBridge(tents); }});
    }
}

void MapPanel::OnHide() {
    UIBase::OnHide();
    auto& root = Vantoro::Init();
    SetMapOpen(false);
    if (_onlineCountTimer != 0) {
        root.TimerMgr->StopTimer(_onlineCountTimer);
        // Zero stands for no timer. The exchange resets the member, so hiding again does not
        // destroy the same timer twice.
        root.TimerMgr->DestroyTimer(std::exchange(_onlineCountTimer, 0));
    }
    // The bridge goes before the icons: its callback creates icons whenever the pool is empty, so
    // one more call after the clearing would bring them back. The pointer is cleared even if the
    // world has gone already.
    if (auto* world = root.EcsWorld.Get(); world && tentBridgeSystem) world->DestroyBridgeSystem(tentBridgeSystem);
    tentBridgeSystem = nullptr;
    DestroyAllTentPoint();
}

void MapPanel::SetMapOpen(bool isOpen) {
    msg::MsgOpenMapReq request;
    request.mutable_req()->set_uid(AccountManager::Instance().AccountInfo.uid());
    request.set_open(isOpen);
    Vantoro::Init().Net->SendAndListen<msg::MsgOpenMapResp>(request, this, [this](const msg::MsgOpenMapResp& reply) {
        // The reply holds the players' positions at that moment, and they take the same path as
        // the later pushes.
        for (const auto& position : reply.all()) OnPeopleMove(position);
    });
}

void MapPanel::FetchOfficeOnlineCount() {
    msg::MsgSceneDetailsReq request;
    request.mutable_req()->set_uid(AccountManager::Instance().AccountInfo.uid());
    // The scene id is the square's id with a fixed ending: "01" becomes "01-03-03".
    request.set_sceneid(GameSpaceInfo::Instance().CurrentColmarID.value_or("") + COFFEE_SHOP_OF_SQUARE);
    Vantoro::Init().Net->SendAndListen<msg::MsgSceneDetailsResp>(
        request, this, [this](const msg::MsgSceneDetailsResp& reply) {
            // A refused request leaves the last count on the map.
            if (reply.codemsg().code() != 200) return;
            const int count = reply.scenecount();
            _coffeeCountBg.SetActive(count > 0);
            // A count of 99 is shown as it is and 100 as "99+". At 0 the background is hidden.
            _coffeeCountText.SetText(count > MOST_SHOWN_COUNT ? "99+" : std::to_string(count));
        });
}

// Turns a scene position into one on the map: with an origin of (100, 50) and ratios of 4, the
// point (12.5, 10) lands at (150, 90). It reads mapInfo without a test, so callers check for null
// first.
Vec2 MapPanel::OnMap(float x, float z) const {
    return mapInfo->GetMapOrigin() + Vec2(x * mapInfo->GetWidthRatio(), z * mapInfo->GetHeightRatio());
}

void MapPanel::OnPeopleMove(const msg::easyPos& easypos) {
    if (!mapInfo) return;
    const auto marker = _points.find(easypos.uid());
    // A position off the map, such as (-1, -1), takes the player off it.
    if (easypos.posx() < 0 || easypos.posy() < 0) {
        if (marker == _points.end()) return;
        marker->second.Object().Destroy();
        _points.erase(marker);
        return;
    }
    // The message counts in thousandths of a scene unit, so 12500 means 12.5; its y is the scene's
    // z.
    const Vec2 at = OnMap(static_cast<float>(easypos.posx()) / 1000, static_cast<float>(easypos.posy()) / 1000);
    // A known player's marker is only moved. The template is chosen once, when the marker is
    // created.
    if (marker != _points.end()) return marker->second.SetAnchoredPosition(at);
    const ui::Item point = CreatePoint(easypos);
    point.SetAnchoredPosition(at);
    point.SetScale(1);
    _points.emplace(easypos.uid(), point);
}

ui::Item MapPanel::CreatePoint(const msg::easyPos& easypos) {
    auto* parent = &mapPanelBg.Object();
    if (easypos.uid() == AccountManager::Instance().AccountInfo.uid()) {
        const ui::Item own(TemplateLoad::Instance().Load(_playerPoint, parent));
        own.GetComponent<MapPlayerPoint>()->OnShow(std::to_string(AccountManager::Instance().AccountInfo.model()));
        // Drawn beneath the markers that are there already.
        own.SetAsFirstSibling();
        return own;
    }
    const bool isFriend = Vantoro::Init().FriendManager->GetEntityIDIsMyFriend(easypos.uid());
    return ui::Item(TemplateLoad::Instance().Load(isFriend ? _point : _friendPoint, parent));
}

void MapPanel::FixedUpdateCareEntityByTentBridge(const EntitySet& entitys) {
    if (!mapInfo) return;
    // Icons are made from the first set that has tents in it; an empty set leaves the pool empty
    // and the next call tries again. Later calls only refresh the counts, and a tent without an
    // icon is passed over.
    if (tentPool.empty()) CreateTentIcon(entitys);
    for (auto& tent : entitys) {
        if (auto* point = FindTentPoint(tent.NetID())) point->SetTentCount(tent.GetComponent<TentCom>()->tentNumNow);
    }
}

void MapPanel::CreateTentIcon(const EntitySet& entitys) {
    for (auto& tent : entitys) {
        const ui::Item icon(TemplateLoad::Instance().Load(_tentIcon, &mapPanelBg.Object()));
        const Vec3 at = tent.GetSceneObject().Position();
        icon.SetAnchoredPosition(OnMap(at.x, at.z));
        auto& point = *icon.GetComponent<MapPanelTentPoint>();
        // The net id is the key by which FindTentPoint matches later updates to this icon.
        point.tentUid = tent.NetID();
        point.SetTentCount(tent.GetComponent<TentCom>()->tentNumNow);
        point.SetTentImage();
        tentPool.emplace_back(&point);
    }
}

MapPanelTentPoint* MapPanel::FindTentPoint(const std::string& tentUid) const {
    const auto found =
        std::ranges::find_if(tentPool, [&](const auto& point) { return point && point->tentUid == tentUid; });
    return found == tentPool.end() ? nullptr : found->Get();
}

void MapPanel::DestroyAllTentPoint() {
    for (auto& point : std::views::reverse(tentPool)) {
        if (point) point->Object().Destroy();
    }
    // The empty pool is also the signal to build the icons anew when the bridge next reports
    // tents.
    tentPool.clear();
}

}  // namespace vantoro
