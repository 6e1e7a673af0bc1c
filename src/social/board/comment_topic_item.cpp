/*
 * Draws one topic tab as a toggle and reports when it is chosen. `Init` sets the starting state
 * silently and only then starts listening, so later changes alone reach `TagBtnOnClick`. `Hide`
 * takes the listener off again.
 */
#include "social/board/comment_topic_item.h"

#include "engine/core/text.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/vantoro.h"

namespace vantoro {
namespace {

/// For a tab whose colour cannot be read: the primary colour.
const Color FALLBACK{0x6C / 255.0f, 0x63 / 255.0f, 1, 1};
constexpr float OFF_ALPHA = 0.12f;
const Color ON_TAG_TEXT{1, 1, 1, 1};

}  // namespace

void CommentTopicItem::Init(const msg::mesBoardTab& mesBoardTab, const ui::Item& toggleGroup, int dbIndex) {
    _tagToggle = Root().As<ui::Toggle>();
    _tagBtnImg = Bind("tagBtnImg");
    _tagText = Bind<ui::Text>("tagText");
    _tagToggle.SetGroup(toggleGroup);
    _curTab = mesBoardTab;
    _tagText.SetText(_curTab.tabname());
    const bool isOn = _curTab.tabindex() == dbIndex;
    _tagToggle.SetOnWithoutNotice(isOn);
    // The silent set above runs no handler, so the input's hint for the starting tab has to be
    // fired here.
    if (isOn) {
        Vantoro::Init().Event->FireNow(ChangdeBoardInputTextEvent{.ChangdeText = "发条" + _curTab.tabname()});
    }
    ChangeBtnColor(isOn);
    _tagToggle.Changed().Add(this, &CommentTopicItem::TagBtnOnClick);
}

void CommentTopicItem::Hide() {
    _tagToggle.Changed().Clear();
}

void CommentTopicItem::ChangeBtnColor(bool isOn) {
    const Color color = text::ToColor(_curTab.tabexpression().expscolor()).value_or(FALLBACK);
    // The alpha of the tab's own colour is replaced: full when on, 0.12 when off. The text turns
    // white on the full colour and takes the tab's colour on the faint one.
    _tagBtnImg.Set("color", Color{color.r, color.g, color.b, isOn ? 1 : OFF_ALPHA});
    _tagText.SetColor(isOn ? ON_TAG_TEXT : color);
}

void CommentTopicItem::TagBtnOnClick(bool isOn) {
    ChangeBtnColor(isOn);
    // A tab that is switched off only repaints; the events come from the one switched on.
    if (!isOn) return;
    auto& events = *Vantoro::Init().Event;
    events.FireNow(CommentBoardTabEvent{.CurTabIndex = _curTab.tabindex()});
    events.FireNow(ChangdeBoardInputTextEvent{.ChangdeText = "发条" + _curTab.tabname()});
}

}  // namespace vantoro
