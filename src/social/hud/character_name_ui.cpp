/*
 * Keeps one floating name label in step with its avatar and touches the UI only on a change. The
 * name, colour and place last written are remembered and compared, because the callers write every
 * frame. A seat offset that arrives by event is merely stored and takes effect at the next
 * position update. The two icons are loaded from one template when their state turns on, and
 * unloaded when it turns off or the label hides.
 */
#include "social/hud/character_name_ui.h"

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/ui/screen.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/world_events.h"
#include "framework/core/vantoro.h"
#include "framework/resources/template_load.h"
#include "session/account/account_manager.h"

namespace vantoro {
namespace {

constexpr char STAR_ICON[] = "star";
/// How far outside the screen a label's point may lie and the label still show: half the widest name.
constexpr float SIGHT_MARGIN = 400;

void DestroyIcon(Ref<SceneObject>& icon) {
    // The reference is emptied before the unload, so a second call finds null and does nothing.
    if (auto* object = std::exchange(icon, nullptr).Get()) TemplateLoad::Instance().UnLoad(object);
}

}  // namespace

void CharacterNameUI::Awake() {
    nameText = Bind<ui::Text>("nameText");
    _stateIconParent = Bind("stateIcons");
    _stateIconitem = Root().FindTemplate("stateIconItem");
}

void CharacterNameUI::Init(const std::string& uid) {
    _uid = uid;
    // Ends the previous subscription first, so that a label set up again for another avatar does
    // not listen twice.
    unInteraciontOffsetEvent();
    unInteraciontOffsetEvent =
        Vantoro::Init().Event->Subscribe<InteraciontOffsetEvent>(this, &CharacterNameUI::OnOffset);
}

void CharacterNameUI::OnOffset(const InteraciontOffsetEvent& offset) {
    // The event is not addressed to one label, so each picks out its own avatar by the uid from
    // Init, not by the one last written with a name.
    if (offset.UID == _uid) Offset = offset.Offset;
}

void CharacterNameUI::Hide() {
    DestroyIcon(_bannedPostIconObj);
    DestroyIcon(_celebrityObj);
    std::exchange(unInteraciontOffsetEvent, {})();
    Offset = Vec2(0);
}

void CharacterNameUI::SetPanelShowState(bool isOpen) {
    if (Object().IsActive() != isOpen) Object().SetActive(isOpen);
}

bool CharacterNameUI::DetectionEntityIsPlayer(const std::string& uid) {
    return uid == AccountManager::Instance().Uid();
}

void CharacterNameUI::WriteEntityName(const std::string& uid, const std::string& name) {
    _writtenUid = uid;
    SetTextColor(DetectionEntityIsPlayer(uid) ? PLAYER_NAME_COLOR : CHARACTER_NAME_COLOR);
    WriteName(name);
}

// The side alone decides the colour here, so the user's own name gets no special one.
void CharacterNameUI::FootBallFieldEntityName(const std::string& uid, const std::string& name, bool isRed) {
    _writtenUid = uid;
    SetTextColor(isRed ? RED_TEAM_COLOR : BLUE_TEAM_COLOR);
    WriteName(name);
}

void CharacterNameUI::SetTextColor(const std::string& color) {
    // The text is compared before it is parsed, which spares the parsing on every unchanged frame.
    // The user's own colour and the red side's are the same string, so a switch between them
    // already ends here.
    if (color == _colorText) return;
    _colorText = color;
    const auto parsed = text::ToColor(color);
    if (!parsed) return;
    c = *parsed;
    if (_shownColor == c) return;
    nameText.SetColor(c);
    _shownColor = c;
}

void CharacterNameUI::WriteName(const std::string& name) {
    if (name == _shownName) return;
    nameText.SetText(name);
    _shownName = name;
}

void CharacterNameUI::UpdateNameUIPos(Vec3 targetPos) {
    const auto* camera = Camera::Main();
    if (!camera) return;
    // With an offset of (0.2, 0.5) the point lies 1.75 - 0.5 = 1.25 above the origin and 0.2 to
    // the right.
    const Vec3 point = targetPos + UP * (UPLIFT_DIS - Offset.y) + RIGHT * Offset.x;
    const Vec3 screen = camera->WorldToScreen(point);
    // Out of sight, or behind the camera, where the point would come out mirrored: hidden and left where it is, which
    // spares a crowd's labels that nobody sees.
    const bool inSight = Camera::IsOnScreen(screen, SIGHT_MARGIN * screen::PixelsPerUnit());
    // Switches the text item, not the whole label, so this does not interfere with
    // SetPanelShowState. It acts only when the point crosses the margin.
    if (std::exchange(_inSight, inSight) != inSight) nameText.SetActive(inSight);
    const Vec2 place(screen.x, screen.y);
    if (!inSight || place == _shownPlace) return;
    nameText.SetScreenPosition(place);
    _shownPlace = place;
}

Ref<SceneObject> CharacterNameUI::MakeIcon() {
    return TemplateLoad::Instance().Load(_stateIconitem, &_stateIconParent.Object());
}

void CharacterNameUI::ChangeStateIcon(bool isBanned) {
    // A repeated true keeps the icon that is there, so callers may repeat the state freely.
    if (isBanned && !_bannedPostIconObj) _bannedPostIconObj = MakeIcon();
    if (!isBanned) DestroyIcon(_bannedPostIconObj);
}

void CharacterNameUI::ChangeCelebrity(bool isStar) {
    if (isStar && !_celebrityObj) {
        _celebrityObj = MakeIcon();
        if (_celebrityObj) ui::Item(_celebrityObj.Get()).Set("icon", std::string(STAR_ICON));
    }
    if (!isStar) DestroyIcon(_celebrityObj);
}

}  // namespace vantoro
