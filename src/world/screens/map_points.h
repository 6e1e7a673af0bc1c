#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"

namespace vantoro {

/// The user's own marker on the square's map, with the head of the user's avatar.
class MapPlayerPoint final : public ui::Widget {
public:
    /// `modelId` in decimal; a model without a head picture shows the default model's.
    void OnShow(const std::string& modelId);

private:
    void Awake() override { _avatar = Bind<ui::Image>("_avatar"); }

    ui::Image _avatar;
    std::string modelId;
};

/// A tent on the square's map, with how many are inside.
class MapPanelTentPoint final : public ui::Widget {
public:
    void OnInit(int tentNumNow, std::string tentUid);
    void UpdateTentPeopleCount(int tentNumNow) { SetTentCount(tentNumNow); }
    /// The badge shows only above 0.
    void SetTentCount(int tentNumNow);
    /// The tent picture of the current square's map.
    void SetTentImage();
    ui::Item Rect() const { return Root(); }

    /// The tent entity's net id.
    std::string tentUid;
    int tentNumNow = 0;

private:
    void Awake() override;

    ui::Item tentCountRoot;
    ui::Image tentImage;
    ui::Text shouCountText;
};

}  // namespace vantoro
