#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/controls.h"

namespace vantoro {

/// The name plate over a rented tent: the renter's head, the tent's name, the renter's name with a star for a star,
/// and how many are inside. A behaviour on a node of the tent's model, whose place on screen the plate follows; the
/// tents' view system fills it. Main thread.
class TentInfoUI final : public Behaviour {
public:
    static constexpr char PLATE_TEMPLATE[] = "ui/scenes/TentInfoPlate.qml";

    /// Shows or hides the plate, and so its node.
    void SetShowState(bool isShow);
    void SetTentInfo(int modelID, const std::string& tentInfo, const std::string& tentUserName, int tentCharacterCount,
                     bool isStar);
    void SetUserHeadPortrait(int modelID);
    void SetTentShowInfoText(const std::string& tentInfo, const std::string& tentUserName);
    /// Hidden at 0.
    void SetCharacterCountText(int tentCharacterCount);
    /// Right after the end of the renter's name.
    void SetOrangeStar(bool isStar);

    ui::Item Plate() const { return _plate; }

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
    void LateUpdate() override;

    ui::Item _plate;
    ui::Image userHeadPortrait;
    ui::Text tentInfo;
    ui::Text tentUserName;
    ui::Item tentCountTextRoot;
    ui::Text tentCountText;
    ui::Item orangeStarRT;
    /// None is a model id that no row has.
    int _shownModelID = -1;
};

}  // namespace vantoro
