#pragma once

#include <array>

#include "engine/ui/input_field.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

/// A developers' panel that shows and sets the movement, animation, camera and gesture constants of `AppConst` on a
/// running client; the systems that read them take the new values from their next frame. Only the `--dev` switch
/// makes it reachable. Main thread.
class GameBackgroundPanel final : public UIBase {
private:
    void OnInit() override;
    void OnShow() override { SetPanelState(true); }
    void OnHide() override;

    void SetPanelState(bool state);
    void SetInputFieldData();
    void SetGameInfo();
    void CloseButOnClick() { Close(); }
    void EmptyLog() { AndSetLog({}, true); }
    void AndSetLog(const std::string& data, bool empty = false);
    void EmptyAndSetLog(const std::string& data) { AndSetLog(data, true); }

    ui::Text logText;
    /// One for each constant, in the order of the panel: the move and turn speeds, the idle and walk animation speeds,
    /// the camera's distance and height, and the nearest and farthest distances of a gesture.
    std::array<ui::InputField, 8> _fields;
};

}  // namespace vantoro
