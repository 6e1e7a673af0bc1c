#pragma once

#include <optional>
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "framework/core/release_handle.h"

namespace vantoro {

struct InteraciontOffsetEvent;

/// The name label that floats over one avatar of a world space, with its star and do-not-disturb icons. The head UI
/// makes one for each avatar, writes it every frame and destroys it when the avatar leaves. Main thread.
///
/// Template: the item "nameText", which is what moves, "stateIcons" beneath it, and `property Component
/// stateIconItem`, the icon that both icons are made from; its own picture is the do-not-disturb one.
class CharacterNameUI final : public ui::Widget {
public:
    static constexpr char PLAYER_NAME_COLOR[] = "#FC656D";
    static constexpr char CHARACTER_NAME_COLOR[] = "#573F50";
    static constexpr char RED_TEAM_COLOR[] = "#FC656D";
    static constexpr char BLUE_TEAM_COLOR[] = "#39B6F1";
    /// World units above the avatar's origin.
    static constexpr float UPLIFT_DIS = 1.75f;

    /// Follows the seat offsets of that avatar from now on.
    void Init(const std::string& uid);
    /// Destroys the icons and stops following the offsets.
    void Hide();
    void SetPanelShowState(bool isOpen);

    /// The signed-in user's own name has a colour of its own.
    void WriteEntityName(const std::string& uid, const std::string& name);
    /// A player on the football pitch is in the colour of their side.
    void FootBallFieldEntityName(const std::string& uid, const std::string& name, bool isRed);
    /// Over a world position, lifted by `UPLIFT_DIS` less the offset's y and moved right by its x.
    void UpdateNameUIPos(Vec3 targetPos);
    void ChangeStateIcon(bool isBanned);
    void ChangeCelebrity(bool isStar);

    const std::string& UID() const { return _writtenUid; }
    const std::string& Text() const { return _shownName; }

    /// The avatar's seat offset, in world units: x to the right, y down.
    Vec2 Offset{0};

private:
    void Awake() override;
    static bool DetectionEntityIsPlayer(const std::string& uid);
    void SetTextColor(const std::string& color);
    void WriteName(const std::string& name);
    void OnOffset(const InteraciontOffsetEvent& offset);
    Ref<SceneObject> MakeIcon();

    ui::Text nameText;
    ui::Item _stateIconParent;
    TemplatePtr _stateIconitem;
    std::string _writtenUid;
    std::string _uid;
    UnSubscribe unInteraciontOffsetEvent;
    Color c;
    // What is shown, so that an unchanged frame writes nothing to the UI.
    std::string _colorText;
    std::optional<Color> _shownColor;
    std::string _shownName;
    std::optional<Vec2> _shownPlace;
    /// Whether the name shows, as its point is on the screen.
    bool _inSight = true;
    Ref<SceneObject> _bannedPostIconObj;
    Ref<SceneObject> _celebrityObj;
};

}  // namespace vantoro
