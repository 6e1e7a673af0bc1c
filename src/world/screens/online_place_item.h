#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "protocol/base.pb.h"

namespace vantoro {

/// The label on a friend's or a star's card that says where that player is: "广场" for a square of the viewer's own
/// colmar, a home's name with "的小屋", any other place by its name, and nothing while offline. A long name is cut,
/// unless the card gives the label a line of its own. Main thread.
class OnlinePlaceItem final : public ui::Widget {
public:
    void RefPlace(const msg::location& location, bool isBgEnabled);
    /// True: the card has moved the label to a line of its own, so the whole name is written again.
    void LineWrap(bool isBreviary);
    void ChangePos(Vec2 pos, Vec2 pivot, bool isBreviary);

    /// The widest label, in design units, before the name is cut; 0 never cuts it.
    float _limitDis = 328;
    /// The characters, in UTF-16 units, that a cut name keeps.
    int _subNum = 4;

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
    /// Also hides the label for a player who is offline.
    void WritePlace(const std::string& name);
    void Shorten();

    ui::Item _rect;
    ui::Text _placeText;
    ui::Item _bgImg;
    msg::location _curLocation;
};

}  // namespace vantoro
