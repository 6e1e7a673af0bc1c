/*
 * Builds one tappable cell for each table row in `Start`, which needs the grid and the cell
 * template that `Awake` has looked up.
 */
#include "social/moods/pick_emotion_panel.h"

#include "engine/ui/controls.h"
#include "framework/core/vantoro.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"

namespace vantoro {

void PickEmotionPanel::Awake() {
    _panel = Bind("panel");
    _emotionTemplate = Root().FindTemplate("emotionTemplate");
}

void PickEmotionPanel::Start() {
    for (const auto& row : Vantoro::Init().TableData->EmotionConfigs.EmotionConfig) CreateEmotion(row.IntID, row.path);
}

void PickEmotionPanel::CreateEmotion(int id, const std::string& path) {
    auto* object = TemplateLoad::Instance().Load(_emotionTemplate, &_panel.Object());
    // A cell that fails to load is left out, and the rest are still made.
    if (!object) return;
    const auto cell = ui::Item(object).As<ui::Button>();
    cell.Find<ui::Image>("image").Set("source", path);
    // The callback is looked up at the tap, so it may be set after the cells are built; without
    // one a tap does nothing.
    cell.OnClick(this, [this, id] {
        if (_onEmotionClick) _onEmotionClick(id);
    });
}

}  // namespace vantoro
