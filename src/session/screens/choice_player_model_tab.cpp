/*
 * Shows one of two looks at a time. The chosen tab's button is hidden, so only the tab that is not
 * chosen takes clicks.
 */
#include "session/screens/choice_player_model_tab.h"

namespace vantoro {

void ChoicePlayerModelTab::Awake() {
    _selected = Bind("SelectedBtn");
    _unSelected = Bind<ui::Button>("UnSelectedBtn");
}

void ChoicePlayerModelTab::SetSelected(bool isSelected) {
    _selected.SetActive(isSelected);
    _unSelected.SetActive(!isSelected);
}

void ChoicePlayerModelTab::Destroys() {
    _unSelected.Clicked().Clear();
}

}  // namespace vantoro
