/*
 * Reads a portal's destination from the scene's data, with an empty string for each value left
 * out.
 */
#include "world/components/player_collider_go_to_space.h"

#include "engine/scene/fields.h"

namespace vantoro {

void PlayerColliderGoToSpace::Configure(const Fields& fields) {
    targetTownId = fields["targetTownId"].Or("");
    targetSpaceId = fields["targetSpaceId"].Or("");
    targetScenceName = fields["targetScenceName"].Or("");
}

}  // namespace vantoro
