#pragma once

#include "framework/ui/widgets/text_fields.h"

namespace vantoro {

/// A field with a shown limit that grows with its text up to a height, beyond which the text can be dragged.
/// Fields: `showCharacterLimit`, `inputMaxHeight`. Its item "content" holds the text.
class SuperInputField final : public SelfSizingField {
public:
    void ForEndOfFrameCharacterLimit(int changLimit);
    /// Both take effect at the end of the frame.
    void ActivateInputField() { StartRoutine(SetFocusAtEndOfFrame(true)); }
    void DeactivateInputField() { StartRoutine(SetFocusAtEndOfFrame(false)); }
    void SetInputHeight();
    void SetRemainText(const std::string& v) const;

    /// 0 is none.
    int ShowCharacterLimit = 0;
    float InputMaxHeight = 169;
    float CurInputHeight = 0;

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
    void OnEnable() override { ForEndOfFrameCharacterLimit(ShowCharacterLimit); }
    void LateUpdate() override;

    void OnChanged(const std::string& text);
    void OnBeginDrag(Vec2 point);
    void OnDrag(Vec2 point);
    Routine SetFocusAtEndOfFrame(bool focused);

    ui::Item _content;
    Vec2 m_PointerStartLocalCursor{0};
    Vec2 m_ContentStartPosition{0};
};

}  // namespace vantoro
