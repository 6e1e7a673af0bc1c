#pragma once

#include <functional>
#include <string>

#include "framework/core/ecs/system.h"

namespace vantoro {

class PlayerColliderGoToSpace;

/// Links the avatars to the volumes of the space: each fixed step it looks for portals, footprint areas with their
/// stop zones and seats' interaction volumes round the avatars, and opens or closes their prompts. Only the own avatar
/// meets portals and seats. Made with the world of a space. Main thread.
class PlayerMotionDetectionController final : public BaseController {
public:
    /// The physics layers of the scene content.
    static constexpr int PORTAL_LAYER = 14;
    static constexpr int FOOTPRINT_LAYER = 15;
    static constexpr int INTERACTION_LAYER = 17;
    static constexpr int STOP_LAYER = 18;
    /// Round the avatar's feet, in units.
    static constexpr float PORTAL_RADIUS = 1.1f;
    static constexpr float PORTAL_DROP = 0.5f;
    static constexpr float VOLUME_RADIUS = 0.35f;
    /// Prints stay this long after their avatar has left the area, for it may come back.
    static constexpr float PRINTS_LINGER_SECONDS = 2;

    bool IsCareEntity(const IEntity& entity) const override;
    void StepUpdate(const EntitySet& entities) override;

private:
    using EnterAction = std::function<void(IEntity&, SceneObject&)>;
    using ExitAction = std::function<void(IEntity&)>;

    /// Runs the enter action once inside a volume of the layer, the stay action on later steps there, and the exit
    /// action once out of it, or once in another volume of the layer, whose enter follows a step later.
    static void LayerTest(IEntity& entity, int layer, const EnterAction& enter, const ExitAction& exit,
                          const EnterAction& stay);
    static void ExitOnlyTest(IEntity& entity, int layer, const ExitAction& exit);

    /// Footprint areas, and the stop zones within them, for any avatar.
    static void FootprintTest(IEntity& entity);
    /// Starts printing, or resumes it and calls off a removal that is due.
    static void FootprintEnter(IEntity& avatar);
    /// Stops printing and removes the prints once the avatar has been out for a while.
    static void FootprintExit(IEntity& avatar);

    void PortalTest(const IEntity& entity);
    void LeavePortal();
    /// False when the portal's tent cannot be found, so that the next step looks again.
    bool EnterPortal(PlayerColliderGoToSpace& portal);
    static bool EnterTentDoor(PlayerColliderGoToSpace& portal);
    void AskToGo(const PlayerColliderGoToSpace& portal);

    /// The seat buttons: opened near a seat object, told where the avatar stands, closed away from it.
    static void InteractionEnter(IEntity& entity, SceneObject& hit);
    static void InteractionStay(IEntity& entity, SceneObject& hit);
    static void InteractionExit(IEntity& entity);

    /// A prompt has opened during this stay in a portal.
    bool isGotoTrigger = false;
    /// The open question of a portal, or empty.
    std::string confirmPanelID;
};

}  // namespace vantoro
