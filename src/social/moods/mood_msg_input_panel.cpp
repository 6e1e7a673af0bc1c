/*
 * Edits a mood in local fields and sends the result as a `ChangeEmotionCommand`; the character
 * component is only read, for the first values. The start and every pick from the grid go through
 * `ShowEmotion`, which keeps the chosen row for the confirm button. Each text change resizes the
 * bar, and an open grid moves along with it. Confirming, deleting and tapping the mask all end in
 * `Close`.
 */
#include "social/moods/mood_msg_input_panel.h"

#include "engine/core/text.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/vantoro.h"
#include "framework/resources/table_data.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "social/moods/emotions.h"
#include "social/moods/pick_emotion_panel.h"
#include "world/components/character_info_com.h"

namespace vantoro {

void MoodMsgInputPanel::OnInit() {
    inputField = Bind<ui::InputField>("inputField");
    maskButton = Bind<ui::Button>("maskButton");
    emojiBut = Bind<ui::Button>("emojiBut");
    emojiPanel = Bind("emojiPanel");
    confirmBut = Bind<ui::Button>("confirmBut");
    deleteMoodMsgBut = Bind<ui::Button>("deleteMoodMsgBut");
    inputBarBg = Bind("inputBarBg");
    _startBgHeight = inputBarBg.Size().y;
    // The first heights must be measured before the change handler is hooked and text is put in,
    // since all later resizing is relative to them.
    GetUICom();
    AddComEvent();
    SetDefaultMood();
    BindWidget<PickEmotionPanel>("emojiPanel")->SetOnEmotionClick({this, &MoodMsgInputPanel::ShowEmotion});
}

void MoodMsgInputPanel::GetUICom() {
    originalInputFieldHeight = inputField.Size().y;
    originalInputBarBgHeight = inputBarBg.Size().y;
}

void MoodMsgInputPanel::AddComEvent() {
    maskButton.OnClick(this, &MoodMsgInputPanel::MaskButtonOnClick);
    emojiBut.OnClick(this, &MoodMsgInputPanel::EmojiButtonOnClick);
    confirmBut.OnClick(this, &MoodMsgInputPanel::ConfirmButtonOnClick);
    deleteMoodMsgBut.OnClick(this, &MoodMsgInputPanel::DeleteMoodMsgButtonOnClick);
    inputField.Changed().Add(this, &MoodMsgInputPanel::InputFiledOnValueChanged);
}

void MoodMsgInputPanel::RemoveComEvent() {
    for (const auto& button : {maskButton, emojiBut, confirmBut, deleteMoodMsgBut}) button.Clicked().Clear();
    inputField.Changed().Clear();
}

void MoodMsgInputPanel::OnHide() {
    UIBase::OnHide();
    RemoveComEvent();
    emojiPanel.SetActive(false);
}

// The world, the own entity or its component may be missing. The text field is then left alone and
// the default emotion is chosen.
void MoodMsgInputPanel::SetDefaultMood() {
    const auto* world = Vantoro::Init().EcsWorld.Get();
    const auto* player = world ? world->GetEntityByNetID(AccountManager::Instance().Uid()) : nullptr;
    const auto* info = player ? player->GetComponent<CharacterInfoCom>() : nullptr;
    if (info && !info->emotionContent.empty()) StartRoutine(PutTextAtEndOfFrame(info->emotionContent));
    ShowEmotion(Emotions::IdOf(info ? info->emoji : ""));
}

// Takes the text by value, because the coroutine goes on after the caller has returned and the
// component's string may have changed by then.
Routine MoodMsgInputPanel::PutTextAtEndOfFrame(std::string text) {
    co_await EndOfFrame();
    inputField.SetText(text);
}

void MoodMsgInputPanel::ShowEmotion(int id) {
    // The id goes through text so that `IdOf` can replace one without a row by `DEFAULT`. If that
    // has no row either, a bare entry with id 1 stands in, and confirming still sends "1".
    const auto* row = Vantoro::Init().TableData->EmotionConfigs.Get(Emotions::IdOf(std::to_string(id)));
    _currentEmotion = row ? *row : table::EmotionConfig{.IntID = Emotions::DEFAULT};
    emojiBut.Find<ui::Image>("emojiImage").Set("source", _currentEmotion.path);
    SetEmojiPanelShowState();
}

// `ShowEmotion` ends here, so the grid is open when the editor appears and stays open after a
// pick. The emoji button toggles it.
void MoodMsgInputPanel::SetEmojiPanelShowState() {
    emojiPanel.SetActive(true);
    PlaceEmojiPanel();
}

// For a bar that began at 100 and is now 140 high, y is 100 - 140 - 180 = -220; at its first
// height it is -180.
void MoodMsgInputPanel::PlaceEmojiPanel() {
    // The grid hangs below the bar and moves down as the bar grows with its lines.
    emojiPanel.SetAnchoredPosition({0, _startBgHeight - inputBarBg.Size().y - EMOJI_PANEL_DISTANCE});
}

void MoodMsgInputPanel::EmojiButtonOnClick() {
    const bool show = !emojiPanel.IsActive();
    emojiPanel.SetActive(show);
    if (show) PlaceEmojiPanel();
}

void MoodMsgInputPanel::InputFiledOnValueChanged(const std::string& /*text*/) {
    // The bar keeps its first margin around the field: with first heights of 60 and 100, a field
    // of 90 gives 90 - 60 + 100 = 130.
    inputBarBg.SetHeight(inputField.Size().y - originalInputFieldHeight + originalInputBarBgHeight);
    if (emojiPanel.IsActive()) PlaceEmojiPanel();
}

void MoodMsgInputPanel::ConfirmButtonOnClick() {
    const std::string typed = inputField.GetText();
    // Trimming only decides whether there is any text; what goes out keeps its outer spaces. Blank
    // input brings the toast, and the editor closes all the same.
    if (text::Trim(typed).empty()) {
        Vantoro::Init().UIToast->Toast(EMPTY_TOAST);
    } else {
        Vantoro::Init().Event->Fire(ChangeEmotionCommand{{}, std::to_string(_currentEmotion.IntID), typed});
        inputField.SetText("");
    }
    Close();
}

void MoodMsgInputPanel::DeleteMoodMsgButtonOnClick() {
    // A deletion is the same event with its fields left at their defaults.
    Vantoro::Init().Event->Fire(ChangeEmotionCommand{});
    Close();
}

}  // namespace vantoro
