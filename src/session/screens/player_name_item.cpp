/*
 * Shows a player's name, shortened if it is too wide, beside icons that are created on demand.
 * `Show` passes the name through `BreviaryShow` before it sets the text. `_iconDic` keeps one icon
 * for each kind, which `CreateItem` reuses and `Hide` gives back to the template loader.
 */
#include "session/screens/player_name_item.h"

#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "framework/resources/template_load.h"
#include "protocol/base.pb.h"
#include "session/account/account_manager.h"

namespace vantoro {
namespace {

constexpr char ELLIPSIS[] = "...";

}  // namespace

// A field that the template leaves out keeps the member's present value.
void PlayerNameItem::Configure(const Fields& fields) {
    _limitDis = fields["limitDis"].Or(_limitDis);
    _subNum = fields["subNum"].Or(_subNum);
    IsBreviary = fields["isBreviary"].Or(IsBreviary);
    _iconSize = fields["iconSize"].Or(_iconSize);
    _celebrityIconPath = fields["celebrityIcon"].Or(_celebrityIconPath);
    _bannedIconPath = fields["bannedIcon"].Or(_bannedIconPath);
}

void PlayerNameItem::Awake() {
    _nameText = Bind<ui::Text>("name");
    _gridParent = Bind("icons");
    _iconItem = Root().FindTemplate("iconItem");
}

void PlayerNameItem::Init(const std::string& name, const msg::label* characterTag) {
    Show(name);
    if (characterTag) CreateItem(SpecialIconShow::CelebrityIcon, characterTag->star());
}

void PlayerNameItem::Init() {
    const auto& account = AccountManager::Instance();
    Show(account.AccountInfo.nickname());
    CreateItem(SpecialIconShow::CelebrityIcon, account.PlayerTag.star());
}

// A name already displayed in full is left alone, which saves measuring it again.
void PlayerNameItem::RefName(const std::string& name) {
    if (_nameText.GetText() != name) Show(name);
}

void PlayerNameItem::Show(const std::string& name) {
    _nameText.SetText(BreviaryShow(name));
}

// Shortens only when a limit is set, `IsBreviary` is on, the row is wider than the limit and the
// name has enough characters. With a limit of 200 and `_subNum` 4, "abcdefgh" in a row 260 wide
// becomes "abcd...", while "abc" stays whole however wide the row is.
std::string PlayerNameItem::BreviaryShow(const std::string& str) {
    if (_limitDis == 0 || !IsBreviary) return str;
    // The full name has to be in place first, because the width below is taken from the widget as
    // it stands.
    _nameText.SetText(str);
    // The whole widget is measured, icons included, as its row lays it out.
    const float width = Root().PreferredSize().x;
    if (width > _limitDis && text::Length(str) >= _subNum) return text::Cut(str, _subNum) + ELLIPSIS;
    return str;
}

// Brings the existing icons to the configured size, then switches the one of this kind on or off.
// If there is none, or its object is gone, a new one is loaded and remembered, even when it starts
// hidden.
void PlayerNameItem::CreateItem(SpecialIconShow specialIconShow, bool isShow) {
    for (const auto& [kind, icon] : _iconDic) {
        if (!icon) continue;
        ui::Item(icon.Get()).SetWidth(_iconSize.x);
        ui::Item(icon.Get()).SetHeight(_iconSize.y);
    }
    if (const auto found = _iconDic.find(specialIconShow); found != _iconDic.end() && found->second) {
        const ui::Item icon(found->second.Get());
        // Touches the icon only when its state really changes.
        if (icon.IsActive() != isShow) icon.SetActive(isShow);
        return;
    }
    auto* object = TemplateLoad::Instance().Load(_iconItem, &_gridParent.Object());
    if (!object) return;
    const ui::Item icon(object);
    icon.SetWidth(_iconSize.x);
    icon.SetHeight(_iconSize.y);
    icon.Set("name", specialIconShow == SpecialIconShow::CelebrityIcon ? _celebrityIconPath : _bannedIconPath);
    icon.SetActive(isShow);
    _iconDic[specialIconShow] = object;
}

void PlayerNameItem::Hide() {
    // Empties the dictionary before unloading, so that no entry points at a returned icon and the
    // next `CreateItem` loads a new one.
    for (const auto& [kind, icon] : std::exchange(_iconDic, {})) {
        if (icon) TemplateLoad::Instance().UnLoad(icon.Get());
    }
}

}  // namespace vantoro
