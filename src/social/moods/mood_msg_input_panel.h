#pragma once

#include "engine/core/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "framework/resources/tables.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

class PickEmotionPanel;

/// The editor of the own mood: a text, an emotion from the grid, and buttons to set or delete it. It opens with the
/// current mood and asks the world for the change, which the server must accept before the mood shows. Opened by
/// the own mood bubble and the own avatar's buttons. Main thread.
///
/// Template: "maskButton" behind the bar "inputBarBg", which holds "inputField", "emojiBut" (with "emojiImage"),
/// "confirmBut" and "deleteMoodMsgBut"; the grid "emojiPanel" with its `PickEmotionPanel`.
class MoodMsgInputPanel final : public UIBase {
public:
    static constexpr char EMPTY_TOAST[] = "心情输入不能为空";
    /// How far the grid stays below the bar's first height, in design units.
    static constexpr float EMOJI_PANEL_DISTANCE = 180;

private:
    void OnInit() override;
    void OnHide() override;

    void GetUICom();
    void AddComEvent();
    void RemoveComEvent();
    void SetDefaultMood();
    Routine PutTextAtEndOfFrame(std::string text);
    void ShowEmotion(int id);
    void SetEmojiPanelShowState();
    void PlaceEmojiPanel();

    void MaskButtonOnClick() { Close(); }
    void EmojiButtonOnClick();
    void ConfirmButtonOnClick();
    void DeleteMoodMsgButtonOnClick();
    void InputFiledOnValueChanged(const std::string& text);

    ui::InputField inputField;
    ui::Button maskButton;
    ui::Button emojiBut;
    ui::Item emojiPanel;
    ui::Button confirmBut;
    ui::Button deleteMoodMsgBut;
    ui::Item inputBarBg;
    float originalInputFieldHeight = 0;
    float originalInputBarBgHeight = 0;
    table::EmotionConfig _currentEmotion;
    float _startBgHeight = 0;
};

}  // namespace vantoro
