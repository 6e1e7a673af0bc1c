/*
 * Turns a player's location into the text of a label. RefPlace stores the location, writes the
 * whole name, then measures the label and writes a cut name if it is too wide. Both texts go
 * through WritePlace, which also reads the stored location, so that has to be set first.
 */
#include "world/screens/online_place_item.h"

#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "session/launch/game_space_info.h"

namespace vantoro {
namespace {

constexpr char OFFLINE[] = "离线";
constexpr char HOME_SUFFIX[] = "的小屋";
constexpr char SQUARE[] = "广场";

/// The town of a space id, "colmar-town-space".
std::string TownOf(const std::string& spaceId) {
    // "201-01-7" gives "01"; with a single dash all that follows it is returned, and without one
    // the town is empty.
    const auto first = spaceId.find('-');
    if (first == std::string::npos) return {};
    const auto second = spaceId.find('-', first + 1);
    return spaceId.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

void OnlinePlaceItem::Configure(const Fields& fields) {
    _limitDis = fields["limitDis"].Or(_limitDis);
    _subNum = fields["subNum"].Or(_subNum);
}

void OnlinePlaceItem::Awake() {
    _rect = Root();
    _placeText = Bind<ui::Text>("placeText");
    _bgImg = Bind("bgImg");
}

void OnlinePlaceItem::RefPlace(const msg::location& location, bool isBgEnabled) {
    _curLocation = location;
    const auto& name = location.spd().spacename();
    if (name.empty()) {
        _rect.SetActive(false);
    } else {
        _rect.SetActive(true);
        WritePlace(name);
        // Measures the text just written, so it has to follow WritePlace.
        Shorten();
    }
    _bgImg.SetActive(isBgEnabled);
}

void OnlinePlaceItem::WritePlace(const std::string& name) {
    // Undoes the SetActive(true) that RefPlace has just made.
    if (name == OFFLINE) return _rect.SetActive(false);
    if (TownOf(_curLocation.sceneid()) == GameSpaceInfo::HOME_TOWN) {
        // The suffix is added only where it is missing, so a home's name that lost it to a cut
        // gets it back after the dots.
        return _placeText.SetText(name.find(HOME_SUFFIX) == std::string::npos ? name + HOME_SUFFIX : name);
    }
    const auto& spaceId = _curLocation.spd().spaceid();
    const auto colmar = spaceId.substr(0, spaceId.find('-'));
    // Without a dash, substr above returns the whole id, so the dash is required before that
    // prefix counts as a colmar.
    const bool isOwnSquare = spaceId.find('-') != std::string::npos &&
                             colmar == GameSpaceInfo::Instance().CurrentColmarID.value_or("") &&
                             TownOf(spaceId) == GameSpaceInfo::SQUARE_TOWN;
    _placeText.SetText(isOwnSquare ? SQUARE : name);
}

void OnlinePlaceItem::Shorten() {
    if (_limitDis == 0) return;
    const auto& name = _curLocation.spd().spacename();
    // A name too short to cut stays whole, however wide.
    if (_rect.PreferredSize().x <= _limitDis || text::Length(name) < _subNum) return;
    WritePlace(text::Cut(name, _subNum) + "...");
}

void OnlinePlaceItem::LineWrap(bool isBreviary) {
    if (isBreviary) WritePlace(_curLocation.spd().spacename());
}

void OnlinePlaceItem::ChangePos(Vec2 pos, Vec2 pivot, bool isBreviary) {
    LineWrap(isBreviary);
    _rect.SetPivot(pivot);
    // The anchor follows the pivot sideways, so pos is measured from the matching edge: 0 is the
    // parent's left, 1 its right.
    _rect.SetAnchors({pivot.x, 0.5f}, {pivot.x, 0.5f});
    _rect.SetAnchoredPosition(pos);
}

}  // namespace vantoro
