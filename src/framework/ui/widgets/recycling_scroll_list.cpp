/*
 * Keeps a recycled list in step with a data source whose length changes. The refresh methods first
 * park the head card, then refill from one end or rebind the rows from an index worked out from
 * the counts. The base class reaches the data source and the row templates through the overrides.
 */
#include "framework/ui/widgets/recycling_scroll_list.h"

#include "engine/scene/fields.h"
#include "framework/resources/template_load.h"
#include "framework/ui/item_ui_base.h"

namespace vantoro {
namespace {

constexpr float CARD_HEIGHT = 60;
const Vec2 CARD_AT_HEAD{0, 20};
const Vec2 CARD_PARKED{0, 999};

}  // namespace

ui::Item RecyclingScrollTemplateSource::GetObject() const {
    const ui::Item cell(TemplateLoad::Instance().Load(templateObj));
    if (auto* row = cell.GetComponent<ItemUIBase>()) row->Init();
    return cell;
}

void RecyclingScrollTemplateSource::DestoryObject(const ui::Item& cell) {
    if (auto* row = cell.GetComponent<ItemUIBase>()) row->Hide();
    cell.SetActive(false);  // the rows that take its place may be drawn before it is destroyed
    TemplateLoad::Instance().UnLoad(&cell.Object());
}

void RecyclingScrollList::Configure(const Fields& fields) {
    templateSource.templateObj = fields["row"].AsTemplate();
    IsReverseDirection = fields["isReverseDirection"].Or(false);
}

int RecyclingScrollList::CountItems() {
    if (DataSource.SetItemCount) titalCounts = DataSource.SetItemCount();
    return titalCounts;
}

int RecyclingScrollList::TotalCount() {
    // The old count is what the last query gave. Another query between an insertion and
    // RefreshCellsNoMove would make the difference zero, and the view would lose its place.
    if (DataSource.SetItemCount) oldCounts = titalCounts;
    return CountItems();
}

void RecyclingScrollList::SetTotalCount(int count) {
    if (count != titalCounts) oldCounts = std::exchange(titalCounts, count);
}

void RecyclingScrollList::RefreshInfo() {
    HideCommentLoading();
    IsReverseDirection ? RefillFromEnd() : RefillFromStart();
}

void RecyclingScrollList::RefreshCellsNoMove() {
    HideCommentLoading();
    const int count = TotalCount();
    // With 20 items before, 23 now and item 5 first in view, the rows are bound from 5 + 23 - 20 =
    // 8, the new index of that item.
    Rebind(FirstShown() + count - oldCounts);
}

void RecyclingScrollList::DelInfoRefresh(int index) {
    HideCommentLoading();
    // The count is already the one after the removal, so equality means that the last item went:
    // removing index 9 of 10 leaves 9.
    if (TotalCount() == index) {
        RefillFromEnd();
    } else if (index != 0 || IsReverseDirection) {
        Rebind(index >= 1 ? index - 1 : FirstShown());
    } else {
        RefillFromStart();
    }
}

void RecyclingScrollList::ClearAllItem() {
    SetTotalCount(0);
    ClearCells();
    // A card that is being shown is a child of the content and goes too, which is why LoadingCard
    // checks for a dying one.
    for (const auto& child : Content().Children()) DestroyCell(child);
}

CommentLoadingCard* RecyclingScrollList::LoadingCard() const {
    return _commentLoadingCard && !_commentLoadingCard->IsDying() ? _commentLoadingCard.Get() : nullptr;
}

void RecyclingScrollList::CreateTipTextTemplate() {
    const ui::Item card(TemplateLoad::Instance().Load(CommentLoadingCard::TEMPLATE, &Object()));
    card.SetPivot({0, 0});
    card.SetSizeDelta({Root().Size().x, CARD_HEIGHT});
    card.SetAnchoredPosition(CARD_PARKED);
    _commentLoadingCard = card.GetComponent<CommentLoadingCard>();
    _commentLoadingCard->SetAssign(_topHitStr);
}

void RecyclingScrollList::ChangeTipText(const std::string& s) {
    // Kept for a card that is made later, which takes its text from here.
    _topHitStr = s;
    LoadingCard() ? LoadingCard()->SetAssign(s) : CreateTipTextTemplate();
}

void RecyclingScrollList::RefCommentLoading(bool show) {
    if (!LoadingCard()) return CreateTipTextTemplate();
    const ui::Item card = LoadingCard()->Root();
    card.SetParent(show ? Content() : Root());
    card.SetAnchoredPosition(show ? CARD_AT_HEAD : CARD_PARKED);
}

}  // namespace vantoro
