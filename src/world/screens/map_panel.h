#pragma once

#include <map>
#include <vector>

#include "framework/core/ecs/system.h"
#include "framework/resources/tables.h"
#include "framework/ui/ui_base.h"
#include "protocol/base.pb.h"

namespace vantoro {

class MapPanelTentPoint;

/// The map of the square that the user is in: everyone whose position the server streams while it is open (the user
/// with the avatar's head, friends and others in two looks), the tents with how many are inside, and how many are in
/// the square's coffee shop. Opened from the HUD, in squares only.
class MapPanel final : public UIBase {
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    const table::MapInfo* GetMapInfo();
    void SetMapBgSpirit();
    void SetCoffeeCountBgPos();
    void SetMapOpen(bool isOpen);
    void FetchOfficeOnlineCount();
    void OnPeopleMove(const msg::easyPos& easypos);
    ui::Item CreatePoint(const msg::easyPos& easypos);
    void FixedUpdateCareEntityByTentBridge(const EntitySet& entitys);
    void CreateTentIcon(const EntitySet& entitys);
    MapPanelTentPoint* FindTentPoint(const std::string& tentUid) const;
    void DestroyAllTentPoint();
    /// Where a world position is drawn on the map picture.
    Vec2 OnMap(float x, float z) const;

    TemplatePtr _point;
    TemplatePtr _playerPoint;
    TemplatePtr _friendPoint;
    ui::Button _closeBtn;
    ui::Item _coffeeCountBg;
    ui::Text _coffeeCountText;
    TemplatePtr _tentIcon;
    ui::Image mapPanelBg;
    ui::Item coffeeCountBg;
    std::uint32_t _onlineCountTimer = 0;
    /// By uid.
    std::map<std::string, ui::Item> _points;
    Ref<IBridgeSystem> tentBridgeSystem;
    const table::MapInfo* mapInfo = nullptr;
    std::vector<Ref<MapPanelTentPoint>> tentPool;
};

}  // namespace vantoro
