/*
 * Shows one of two pages, chosen once at the start by the active scene's name. Both close buttons
 * end in Close, and the square's also stores the preference.
 */
#include "world/screens/user_guide_panel.h"

#include "engine/scene/scenes.h"
#include "framework/core/kv_component.h"
#include "framework/core/vantoro.h"

namespace vantoro {

void UserGuidePanel::OnInit() {
    inHomePanel = Bind("inHomePanel");
    inSquarePanel = Bind("inSquarePanel");
    inHomeCloseButton = Bind<ui::Button>("inHomeCloseButton");
    inSquareCloseButton = Bind<ui::Button>("inSquareCloseButton");
    inHomeCloseButton.OnClick(this, &UserGuidePanel::CloseInHome);
    inSquareCloseButton.OnClick(this, &UserGuidePanel::CloseInSquare);
    // Any scene not named "Home" gets the square page, so renaming that scene would change the
    // page shown there.
    const bool isHome = scenes::ActiveName() == "Home";
    inHomePanel.SetActive(isHome);
    inSquarePanel.SetActive(!isHome);
}

void UserGuidePanel::CloseInHome() {
    Close();
}

void UserGuidePanel::CloseInSquare() {
    Close();
    Vantoro::Init().KV->SetInt(IS_GUIDE, 1);
}

void UserGuidePanel::OnHide() {
    UIBase::OnHide();
    inHomeCloseButton.Clicked().Clear();
    inSquareCloseButton.Clicked().Clear();
}

}  // namespace vantoro
