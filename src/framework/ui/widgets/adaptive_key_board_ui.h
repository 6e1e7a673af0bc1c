#pragma once

#include <optional>

#include "engine/ui/input_field.h"
#include "engine/ui/widget.h"
#include "framework/core/release_handle.h"

namespace vantoro {

/// Lifts an input bar above the soft keyboard while its field is edited. When it is disabled it puts the bar back and
/// empties the field.
///
/// Fields: `inputField`; `adaptiveTransform`, the bar, by default its own item; `specialHeight`, added to every lift;
/// `isSpecial`, which lifts the bar only above where it is and above `shelterTrans`.
class AdaptiveKeyBoardUI final : public ui::Widget {
    enum class Anchors { Below = 0, Centre = 1, Top = 2, Null = 3 };

    void Configure(const Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override { Init(); }
    void OnDisable() override { Hide(); }

    void Init();
    void Hide();
    void OnKeyBoardHeight();
    void OnSelect();
    void OnTouchScreenKeyboardStatusChanged(ui::KeyboardStatus status);
    void ChangeHeight(float h);
    void ResetChatMsgBarPos();
    static Anchors GetAnchors(const ui::Item& item);

    ui::Item _adaptiveTransform;
    ui::InputField _inputField;
    ui::Item _shelterTrans;
    bool _isSpecial = false;
    float _specialHeight = 0;

    /// Anchored, so that it stays right when the window changes shape.
    std::optional<Vec2> _oldTransformPos;
    Vec2 _shelterPos{0};
    UnSubscribe unSubscribe;
    bool _isEnd = false;
};

}  // namespace vantoro
