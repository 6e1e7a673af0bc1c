#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vantoro {

/// On a portal's collider: where walking into it leads.
class PlayerColliderGoToSpace final : public Behaviour {
public:
    /// "01" a home, "02" the square, "03" the coffee shop, "04" a tent.
    std::string targetTownId;
    /// A tent's portal gets the tent's id before it is offered.
    std::string targetSpaceId;
    /// Shown in the question before going.
    std::string targetScenceName;

private:
    void Configure(const Fields& fields) override;
};

}  // namespace vantoro
