#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget.h"

namespace vantoro {

struct FootBallFileldTeamInfo;

/// One player's icon in the football HUD: the head, the name in the side's colour, and a ring while the player
/// speaks. Template: "icon", "name", "voiceBg", "iconBtn".
class PlayerIconItem final : public ui::Widget {
public:
    using ClickAction = Callback<const std::string&>;

    static constexpr char _redTeamColor[] = "#FC656D";
    static constexpr char _blueTeamColor[] = "#39B6F1";
    /// In UTF-16 units; a longer name is cut and ends in "...".
    static constexpr int NAME_UNITS = 3;

    void Init(std::shared_ptr<vantoro::FootBallFileldTeamInfo> info, ClickAction click);
    void Hide();
    void RefUI(std::shared_ptr<vantoro::FootBallFileldTeamInfo> info);
    /// Only for the player shown.
    void FootBallTalking(const std::string& uid, bool isTalking) const;

    std::shared_ptr<vantoro::FootBallFileldTeamInfo> FootBallFileldTeamInfo;

private:
    void Awake() override;
    void ShowName();

    ui::Image _icon;
    ui::Text _name;
    ui::Item _voiceBg;
    ui::Button _iconBtn;
    Color _nameColor{};
};

}  // namespace vantoro
