#pragma once

#include "framework/ui/widgets/text_fields.h"

namespace vantoro {

/// A field that grows line by line, and offers to paste after a long press. The limit it shows is its field's less
/// `CHARACTERS_BEYOND_LIMIT`. It needs the items "content" and "CopyBut". Field: `clickMaxTimer`.
class SuperRichInputField final : public FieldWidget {
public:
    void SetRemainText(const std::string& v) const;

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
    void OnEnable() override { _copyBut.SetActive(false); }
    void LateUpdate() override { TimerCopyPanel(); }

    void SetInputFieldHeight();
    void TimerCopyPanel();
    void CopyButOnClickCallBack();
    void SetPressed(bool pressed);

    ui::Button _copyBut;
    RoutineHandle _hidingCopyBut;
    float IFMinHeight = 0;
    /// Of the field around one line of text.
    float SpacingHeight = 0;
    /// Seconds.
    float clickMaxTimer = 0.5f;
    float clickTimer = 0;
    bool isStartOnClick = false;
};

}  // namespace vantoro
