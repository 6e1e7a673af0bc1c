#pragma once

#include "engine/core/callback.h"
#include "engine/ui/widget.h"

namespace vantoro {

/// The grid of emotions in the mood editor, one cell for each row of the emotion table, in table order. The editor
/// owns it and hears which one is tapped. Main thread.
///
/// Template: "panel", the grid, and `property Component emotionTemplate`, a cell with the picture "image".
class PickEmotionPanel final : public ui::Widget {
public:
    using OnEmotionClick = Callback<int>;

    void SetOnEmotionClick(OnEmotionClick callback) { _onEmotionClick = std::move(callback); }

private:
    void Awake() override;
    void Start() override;
    void CreateEmotion(int id, const std::string& path);

    ui::Item _panel;
    TemplatePtr _emotionTemplate;
    OnEmotionClick _onEmotionClick;
};

}  // namespace vantoro
