/*
 * Runs one mood bubble, whose parts are built by the first `SetBubbleMoodInfo`; until then only
 * the root exists, and showing, hiding and placing work on that alone. The seat offset arrives in
 * two ways: from the stored source when the bubble goes from hidden to shown, and from events that
 * carry this `uid`. The setters compare with the current state before they write, which keeps
 * repeated calls cheap.
 */
#include "social/moods/mood_bubble_ui.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/screen.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/core/vantoro.h"
#include "framework/resources/template_load.h"
#include "framework/ui/ui_root.h"
#include "social/hud/game_panel.h"
#include "social/moods/emotions.h"

namespace vantoro {

void MoodBubbleUI::Configure(const Fields& fields) {
    upliftDis = fields["upliftDis"].Or(upliftDis);
}

void MoodBubbleUI::Awake() {
    _parts = Root().FindTemplate("parts");
    unInteraciontOffsetEvent = Vantoro::Init().Event->Subscribe<InteraciontOffsetEvent>(this, &MoodBubbleUI::OnOffset);
}

// The parts are loaded under this object first, because the binds look them up by name. `HasParts`
// tests `bubbleBut`, so later calls return at once.
void MoodBubbleUI::MakeParts() {
    if (HasParts()) return;
    TemplateLoad::Instance().Load(_parts, &Object());
    bubbleBut = Bind<ui::Button>("bubbleBut");
    moodImage = Bind<ui::Image>("moodImage");
    bubbleInfo = Bind("bubbleInfo");
    moodMsg = Bind<ui::Text>("moodMsg");
    featureBut = Bind<ui::Button>("featureBut");
    bubbleBut.OnClick(this, &MoodBubbleUI::BubbleButOnClick);
    featureBut.OnClick(this, &MoodBubbleUI::FeatureButOnClick);
    SetBubbleInfoState(false);
}

void MoodBubbleUI::OnDestroy() {
    // A bubble that never had a mood has no buttons to unhook.
    if (HasParts()) {
        bubbleBut.Clicked().Clear();
        featureBut.Clicked().Clear();
    }
    std::exchange(unInteraciontOffsetEvent, {})();
}

void MoodBubbleUI::OnOffset(const InteraciontOffsetEvent& offset) {
    if (offset.UID == uid) Offset = offset.Offset;
}

void MoodBubbleUI::OnOpen(bool isInit, OffsetSource offset) {
    // Only an opening with `isInit` stores the source; one passed without it is dropped.
    if (isInit) _refOffsetAct = std::move(offset);
    SetPanelShowState(true);
}

void MoodBubbleUI::SetPanelShowState(bool isShow) {
    // A bubble that is shown already does not ask the source again and relies on `OnOffset` for
    // changes.
    if (IsShown() == isShow) return;
    if (isShow && _refOffsetAct) Offset = _refOffsetAct();
    Object().SetActive(isShow);
}

void MoodBubbleUI::OnClose() {
    SetPanelShowState(false);
    SetBubbleInfoState(false);
}

void MoodBubbleUI::SetBubbleInfoState(bool isOpen) const {
    // `OnClose` can come before there was a mood, when `bubbleInfo` is not bound yet.
    if (HasParts() && bubbleInfo.IsActive() != isOpen) bubbleInfo.SetActive(isOpen);
}

void MoodBubbleUI::SetBubbleMoodInfo(bool player, const std::string& text, const std::string& emojiID) {
    MakeParts();
    SetEntityTargetType(player);
    SetBubbleMoodMsg(text);
    SetMoodEmoji(emojiID);
}

void MoodBubbleUI::SetEntityTargetType(bool player) {
    isPlayer = player;
    SetFeatureButState(player);
}

void MoodBubbleUI::SetFeatureButState(bool isShow) const {
    if (featureBut.IsActive() != isShow) featureBut.SetActive(isShow);
}

void MoodBubbleUI::SetBubbleMoodMsg(const std::string& text) const {
    if (moodMsg.GetText() != text) moodMsg.SetText(text);
}

// Keeps the id as given, not the resolved one: an id without a row is looked up once, shows the
// default picture and is skipped while it repeats. An empty id counts as "1".
void MoodBubbleUI::SetMoodEmoji(const std::string& emojiID) {
    const std::string id = emojiID.empty() ? Emotions::DEFAULT_ID : emojiID;
    if (id == CurrentEmojiID) return;
    moodImage.Set("source", Emotions::PictureOf(id));
    CurrentEmojiID = id;
}

void MoodBubbleUI::UpdateMoodBubbleUIPos(Vec3 targetPos) const {
    const auto* camera = Camera::Main();
    if (!camera) return;
    // With `upliftDis` 2 and an offset of {0.5, 0.3}, the point lies 1.7 above `targetPos` and 0.5
    // to its right.
    const Vec3 screen = camera->WorldToScreen(targetPos + UP * (upliftDis - Offset.y) + RIGHT * Offset.x);
    const float halfWidth = Root().Size().x * screen::PixelsPerUnit() / 2;
    Root().SetScreenPosition({GamePanel::ClearOfButtons(screen.x, halfWidth), screen.y});
    // The side follows the avatar's own x, not the x that `ClearOfButtons` returns.
    const bool onRight = screen.x > screen::Size().x / 2;
    if (Root().Get<bool>("onRight") != onRight) Root().Set("onRight", onRight);
}

void MoodBubbleUI::BubbleButOnClick() {
    // Taps while the text is open start no further timer, so they do not prolong it.
    if (bubbleInfo.IsActive()) return;
    SetSibling();
    SetBubbleInfoState(true);
    StartRoutine(HideInfoLater());
}

Routine MoodBubbleUI::HideInfoLater() {
    co_await Seconds(INFO_SECONDS);
    SetBubbleInfoState(false);
}

void MoodBubbleUI::SetSibling() const {
    Root().SetAsLastSibling();
}

void MoodBubbleUI::FeatureButOnClick() {
    Vantoro::Init().UIRoot->Show<class MoodMsgInputPanel>();
    SetBubbleInfoState(false);
}

}  // namespace vantoro
