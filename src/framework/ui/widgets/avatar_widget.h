#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"

namespace vantoro {

/// A user's round head portrait, or a count in its place. Items that its template lacks are passed over.
class AvatarWidget final : public ui::Widget {
public:
    void Init() { Root().SetScale(1); }
    /// `modelId` is a number; any other text shows the default model.
    void OnShow(const std::string& modelId, bool isShowBg);
    void OnShowNumber(int count);
    /// Listeners add up until `OnDestroys`.
    void OnClick(Action action);
    void SetHighLight(bool isHighLight) { Show(_redBg, isHighLight); }
    void SetWhiteBg(bool isNeedWhiteBg) { Show(_bg, isNeedWhiteBg); }
    /// Empties it for its next use.
    void OnDestroys();

    std::string modelId;

private:
    void Awake() override;
    static void Show(const ui::Item& part, bool shown);

    ui::Item _bg;
    ui::Item _redBg;
    ui::Text _count;
    ui::Button _avatar;
};

}  // namespace vantoro
