/*
 * Fills one row with a star's portrait, name, occupation, place and reservation tag. Each refill
 * stores the record and state, sets the tag and name, then places the tag by the name's width.
 * Between refills an event can change the state. A tap passes the stored record on through
 * ShowCelebrityInfoEvent.
 */
#include "social/stars/celebrity_item.h"

#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/vantoro.h"
#include "framework/ui/widgets/avatar_widget.h"
#include "session/screens/player_name_item.h"
#include "world/screens/online_place_item.h"

namespace vantoro {
namespace {

constexpr int STATE_RESERVED = 2, STATE_OPEN = 1;
const Color TAG_RED{0xFC / 255.0f, 0x65 / 255.0f, 0x6D / 255.0f, 1};
constexpr float OPEN_TAG_OPACITY = 0.16f;
const Color RESERVED_TAG_TEXT{1, 1, 1, 1};

}  // namespace

void CelebrityItem::OnInit() {
    _avatarWidget = BindWidget<AvatarWidget>("avatar");
    _playerNameItem = BindWidget<PlayerNameItem>("playerName");
    _occupationText = Bind<ui::Text>("occupation");
    _itemBtn = Root().As<ui::Button>();
    _onlinePlaceItem = BindWidget<OnlinePlaceItem>("place");
    _reserveTag = Bind("reserveTag");
    _reserveTagText = Bind<ui::Text>("reserveTagText");
    _avatarWidget->Init();
    _itemBtn.OnClick(this, &CelebrityItem::ItemBtnOnClick);
    // The word struct is needed because the member function of the same name hides the event type
    // inside this class.
    _refReserveTagEvent =
        Vantoro::Init().Event->Subscribe<struct RefReserveTagEvent>(this, &CelebrityItem::RefReserveTagEvent);
}

void CelebrityItem::OnRefreshItem(const std::vector<std::any>& values) {
    // A shorter list leaves the row as it was. The casts below need exactly int, StarRecord and
    // int, and throw otherwise.
    if (values.size() < 3) return;
    _itemIndex = std::any_cast<int>(values[0]);
    curStarDSV = std::any_cast<StarRecord>(values[1]);
    _reservedState = std::any_cast<int>(values[2]);
    RefReserveTagText();
    RefUI();
    RefReserveTag();
}

// State 2 gives white text on solid red, state 1 red text on the same red at 0.16 opacity, and any
// other state hides the tag.
void CelebrityItem::RefReserveTagText() {
    _playerNameItem->IsBreviary = true;
    if (_reservedState == STATE_RESERVED) {
        _reserveTagText.SetText("已预订");
        _reserveTag.Set("color", TAG_RED);
        _reserveTagText.SetColor(RESERVED_TAG_TEXT);
        _reserveTag.SetActive(true);
    } else if (_reservedState == STATE_OPEN) {
        _reserveTagText.SetText("预订中");
        _reserveTag.Set("color", Color{TAG_RED.r, TAG_RED.g, TAG_RED.b, OPEN_TAG_OPACITY});
        _reserveTagText.SetColor(TAG_RED);
        _reserveTag.SetActive(true);
    } else {
        _reserveTag.SetActive(false);
        _playerNameItem->IsBreviary = false;
    }
    _playerNameItem->RefName(curStarDSV->base().nickname());
}

void CelebrityItem::RefUI() {
    const msg::StarDSV& star = *curStarDSV;
    msg::label tag;
    tag.set_star(true);
    _playerNameItem->Init(star.base().nickname(), &tag);
    _occupationText.SetText(star.fbio());
    _avatarWidget->OnShow(std::to_string(star.base().model()), true);
    _onlinePlaceItem->RefPlace(star.location(), false);
}

void CelebrityItem::RefReserveTag() {
    // Only x follows the name; y stays as laid out. The width is that of the current name, so
    // RefUI has to run first.
    const Vec2 at = _reserveTag.AnchoredPosition();
    _reserveTag.SetAnchoredPosition({_playerNameItem->Root().PreferredSize().x + TAG_GAP, at.y});
}

void CelebrityItem::ItemBtnOnClick() {
    if (curStarDSV) Vantoro::Init().Event->FireNow(ShowCelebrityInfoEvent{.CurStarDSV = curStarDSV});
}

void CelebrityItem::RefReserveTagEvent(const struct RefReserveTagEvent& event) {
    // A row not yet filled, or showing another star, ignores the event.
    if (!curStarDSV || event.ShowID != curStarDSV->uid()) return;
    _reservedState = event.State;
    RefReserveTagText();
}

void CelebrityItem::OnHide() {
    _itemBtn.Clicked().Clear();
    _playerNameItem->Hide();
    _refReserveTagEvent();
}

}  // namespace vantoro
