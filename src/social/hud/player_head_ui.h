#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/ecs/system.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

class BubbleMsgRootUI;
class CharacterNameUI;
class MoodBubbleUI;
class PlayerHeadFeatureUI;

/// What floats over the avatars of a world space: a name label, a mood and a stack of chat bubbles over each, and the
/// buttons of the user's own avatar.
/// A bridge system of the entity world tells it every frame which avatars there are; it places its widgets over them
/// and turns a short tap on the own avatar into its buttons. Each world state opens it when its space is ready, and
/// the panel reset closes it; it owns all that it makes. Main thread.
class PlayerHeadUI final : public UIBase {
public:
    /// Seconds that a touch may last and still be a tap.
    static constexpr float MAX_TAP_SECONDS = 1.0f;
    /// How far a tap looks into the world, in world units.
    static constexpr float RAY_DISTANCE = 500;

    /// Where a seated avatar's widgets are moved to: x to the right, y down; zero while it stands.
    static Vec2 PlayerOffset(const IEntity& entity);
    /// A chat bubble over the avatar of that uid; dropped when it is not in the space.
    void AddBubbleMsg(const std::string& uid, const std::string& content);

private:
    void OnInit() override;
    void OnHide() override;
    void OnDisable() override;

    void InitFeatureUI();
    static bool IsCareEntity(const IEntity& entity);
    void UpdateCareEntity(const EntitySet& entities);

    void NamePanelDetectionEntity(const EntitySet& entities);
    void AddNamePanel(const IEntity& entity);
    void RemoveNamePanel(const std::string& uid);
    void RemoveAllNamePanel();
    struct Head;
    void UpdateNamePanel(Head& head);

    void MoodBubbleDetectionEntity(const EntitySet& entities);
    void AddEntityMoodBubble(const IEntity& entity);
    void RemoveEntityMoodBubble(const std::string& uid);
    void RemoveAllEntityMoodBubble();
    /// Whether the avatar shows its mood in this frame.
    bool UpdateMoodBubble(Head& head);

    void BubbleMsgRootDetectionEntity(const EntitySet& entities);
    void AddEntityBubbleMsgRoot(const IEntity& entity);
    void RemoveEntityBubbleMsgRoot(const std::string& uid);
    /// `shown` when this panel has shown the stack of another user's avatar since the avatars last changed.
    void UpdateBubbleMsg(const IEntity& entity, BubbleMsgRootUI* stack, bool isUplift, bool shown = false);

    void UpdateFeatureUI(const IEntity& entity);
    void DestroyFeatureUI();

    void UserInputOnClickByScreen();
    void DetectionPlayerEntityIsOnClick(Vec2 screenPosition, bool secondOfADoubleTap);

    TemplatePtr userNameText;
    TemplatePtr moodBubble;
    TemplatePtr PlayerHeadFeatureBut;
    TemplatePtr bubbleMsgPanel;
    ui::Item userNameRoot;
    ui::Item moodBubbleRoot;
    ui::Item featureButRoot;
    ui::Item bubbleMsgRoot;
    std::unordered_map<std::string, Ref<CharacterNameUI>> namePool;
    std::vector<std::string> destroyName;
    std::unordered_map<std::string, Ref<MoodBubbleUI>> moodBubblePool;
    std::vector<std::string> destroyMoodBubble;
    std::unordered_map<std::string, Ref<BubbleMsgRootUI>> bubbleMsgRootPool;
    std::vector<std::string> destroyBubbleMsgRoot;
    Ref<PlayerHeadFeatureUI> featureUI;
    float OnClickTimer = 0;
    Ref<IBridgeSystem> HeadUIBridgeSystem;
    bool _isSkipFrame = false;
    /// The last tap on the world opened or closed the own avatar's buttons.
    bool _lastTapSwitchedTheButtons = false;
    /// The widgets over one avatar, in the order of the avatars.
    struct Head {
        const IEntity* entity;
        Ref<CharacterNameUI> name;
        Ref<MoodBubbleUI> mood;
        Ref<BubbleMsgRootUI> bubbles;
        // Whether this panel has shown the name and the stack, or closed the mood, of another user's avatar. Only
        // this panel shows and hides them, so a frame leaves alone what is already so, and does not look at objects
        // that are all it would touch of most avatars. The own avatar's give way to its buttons and are set each
        // frame.
        bool nameShown = false;
        bool moodClosed = false;
        bool bubblesShown = false;
    };
    /// Found again only when the avatars change, which they do far more seldom than frames come: a frame then looks
    /// nothing up, which in a crowd is most of what it would cost.
    std::vector<Head> _heads;
    /// The version of the avatars for which the widgets were last made, removed and found.
    std::uint64_t _reconciled = 0;
};

}  // namespace vantoro
