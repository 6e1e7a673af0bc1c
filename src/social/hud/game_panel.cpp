#include "social/hud/game_panel.h"

#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_root.h"
#include "social/bubbles/bubble_msg_input_panel.h"
#include "social/notices/notice_panel.h"

namespace vantoro {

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
    MapBut.SetActive(TryData<bool>(NEED_MAP).value_or(false));
    _noticePanel->InitNotice();
}

// The other buttons are wired as the screens that they open come.
void GamePanel::AddComEvent() {
    AutoClear(noticeBut.Clicked(), _eventGroup).Add(this, &GamePanel::NoticeButOnClick);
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
    if (ui.GetTargetPanelIsOpen<BubbleMsgInputPanel>()) {
        ui.Hide<BubbleMsgInputPanel>();
    } else {
        ui.Show<BubbleMsgInputPanel>();
    }
}

void GamePanel::NoticeButOnClick() {
    Vantoro::Init().UIRoot->Show<class CommentBoardPanel>();
}

}  // namespace vantoro
