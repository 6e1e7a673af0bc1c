#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

class NoticePanel;

/// The HUD of a space: the buttons at the edge that open the board and the other social screens, and the notice
/// marquee. Every world state opens it once its space is ready; the panel reset of the state's exit closes it.
/// Data: "NeedMap", a bool: whether the map's button shows (only the square asks for it).
class GamePanel final : public UIBase {
public:
    static constexpr char NEED_MAP[] = "NeedMap";

    /// The screen x nearest to `x` at which a widget that reaches `halfWidth` pixels to each side stays clear of the
    /// column of buttons at the right edge, and of the left edge. What floats over the avatars is placed so; an `x` off
    /// the screen is left where it is, with its avatar.
    static float ClearOfButtons(float x, float halfWidth);

    /// The feedback form. No button of the HUD opens it: users reach it from the settings.
    static void OpenBugReporterUI();

private:
    void OnInit() override;
    void OnHide() override;
    void AddComEvent();
    static void NoticeButOnClick();
    static void MapButOnClick();
    static void CelebrityBtnOnClick();
    static void BubbleMsgButOnClick();
    static void OpenGameBgButOnClick();

    ui::Button noticeBut;
    ui::Button MapBut;
    ui::Button bubbleMsgBtn;
    ui::Button _celebrityBtn;
    ui::Button openGameBgBut;
    Ref<NoticePanel> _noticePanel;
};

}  // namespace vantoro
