#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/components/seat_records.h"

namespace vantoro {

enum class InteractionStyle {
    None = 0,
    Home_Sofa = 1,
    Home_Bed = 2,
    Home_Chair = 3,
    Coffee_Chat2 = 4,
    Coffee_ChatOneSide4 = 5,
    Coffee_Chat4 = 6,
    Coffee_Chat6 = 7,
    Coffee_Chat = 8,
    Square_Chat2 = 9,
    Square_ChatAndTable2 = 10,
    Square_Chair01 = 11,
    Square_Chair02 = 12,
    Square_DeckChair = 13,
    Square_Hammock = 14,
    Square_Swing = 15,
    Tent_Chair01 = 16,
    Tent_Chair02 = 17,
    Square02_Chair2 = 18,
    Square02_Chair4 = 19,
    Square02_Swing = 20,
    Square02_DeckChair = 21,
    Square02_Boat6 = 22,
    Square02_Chair1 = 23,
};

/// What a seat model says of its seat. Loading the model into a seat entity overwrites the id, the chat flag and the
/// style from the server's configuration.
struct ObjectInteractions {
    /// Also the seat entity's net id.
    std::string ID;
    bool IsChat = false;
    /// Every free group is offered, however far away.
    bool IsAllShowBtn = false;
    InteractionStyle Style = InteractionStyle::None;
    Ref<SceneObject> Objects;
    /// Moves the labels over an avatar seated here, in design units.
    Vec2 Offsets{0};
    /// Numbered by their place in the list, from 0.
    std::vector<GrounpPoint> GrounpPoints;
};

/// On the root of a seat model, beside its interaction volume; its parent is the seat entity.
class ObjectInteractionInfo final : public Behaviour {
public:
    std::shared_ptr<ObjectInteractions> objectInteractions = std::make_shared<ObjectInteractions>();

private:
    void Configure(const Fields& fields) override;
};

}  // namespace vantoro
