/*
 * Connects the HUD's buttons to the screens they open, and works out how far a floating widget
 * must move to keep clear of the button column. The click handlers hold no state: they ask the UI
 * root for a panel, and the bubble message button also closes its own. The notice marquee is
 * started on opening and stopped on hiding.
 */
#include "social/hud/game_panel.h"

#include <algorithm>

#include "engine/ui/screen.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "social/bubbles/bubble_msg_input_panel.h"
#include "social/notices/notice_panel.h"

namespace vantoro {
namespace {

/// As GamePanel.qml lays out its column, in design units: the buttons' width and their gap from the right edge.
constexpr float COLUMN_WIDTH = 144;
constexpr float EDGE_GAP = 24;

}  // namespace

float GamePanel::ClearOfButtons(float x, float halfWidth) {
    const float width = screen::Size().x;
    if (x < 0 || x > width) return x;
    const float unit = screen::PixelsPerUnit();
    const float lowest = EDGE_GAP * unit + halfWidth;
    // The gap counts twice, once on each side of the column. On a screen 1920 wide at one pixel
    // per unit, a half width of 100 gives a range from 124 to 1920 - 192 - 100 = 1628, so an x of
    // 1700 becomes 1628 and an x of 50 becomes 124.
    const float highest = width - (COLUMN_WIDTH + 2 * EDGE_GAP) * unit - halfWidth;
    // A widget too wide for the free space turns the range round, which std::clamp does not allow,
    // so the middle is taken: at a width of 300 the bounds are 124 and 8, and x becomes 66.
    return lowest > highest ? (lowest + highest) / 2 : std::clamp(x, lowest, highest);
}

void GamePanel::OnInit() {
    VantoLog::Debug("GamePanel OnInit");
    noticeBut = Bind<ui::Button>("noticeBut");
    MapBut = Bind<ui::Button>("MapBut");
    bubbleMsgBtn = Bind<ui::Button>("bubbleMsgBtn");
    _celebrityBtn = Bind<ui::Button>("celebrityBtn");
    openGameBgBut = Bind<ui::Button>("openGameBgBut");
    _noticePanel = BindWidget<NoticePanel>("notice");
    AddComEvent();
    openGameBgBut.SetActive(false);
    // Without this entry in the data the map button stays hidden.
    MapBut.SetActive(TryData<bool>(NEED_MAP).value_or(false));
    _noticePanel->InitNotice();
}

// The tuning button stays hidden, so only a developer who shows it reaches its panel.
void GamePanel::AddComEvent() {
    AutoClear(noticeBut.Clicked(), _eventGroup).Add(this, &GamePanel::NoticeButOnClick);
    AutoClear(openGameBgBut.Clicked(), _eventGroup).Add(this, &GamePanel::OpenGameBgButOnClick);
    AutoClear(MapBut.Clicked(), _eventGroup).Add(this, &GamePanel::MapButOnClick);
    AutoClear(_celebrityBtn.Clicked(), _eventGroup).Add(this, &GamePanel::CelebrityBtnOnClick);
    AutoClear(bubbleMsgBtn.Clicked(), _eventGroup).Add(this, &GamePanel::BubbleMsgButOnClick);
}

void GamePanel::OnHide() {
    UIBase::OnHide();
    _noticePanel->HideNotice();
}

void GamePanel::MapButOnClick() {
    Vantoro::Init().UIRoot->Show<class MapPanel>();
}

void GamePanel::CelebrityBtnOnClick() {
    Vantoro::Init().UIRoot->Show<class CelebrityPanel>();
}

void GamePanel::BubbleMsgButOnClick() {
    auto& ui = *Vantoro::Init().UIRoot;
    // The button is a toggle: a second tap closes the input panel.
    if (ui.GetTargetPanelIsOpen<BubbleMsgInputPanel>()) {
        ui.Hide<BubbleMsgInputPanel>();
    } else {
        ui.Show<BubbleMsgInputPanel>();
    }
}

void GamePanel::OpenGameBgButOnClick() {
    Vantoro::Init().UIRoot->Show<class ChangeEffectPanel>();
}

void GamePanel::OpenBugReporterUI() {
    Vantoro::Init().UIRoot->Show<class BuglyPanel>();
}

void GamePanel::NoticeButOnClick() {
    Vantoro::Init().UIRoot->Show<class CommentBoardPanel>();
}

}  // namespace vantoro
