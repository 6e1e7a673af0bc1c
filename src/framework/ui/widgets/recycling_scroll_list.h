#pragma once

#include "engine/ui/recycling_list.h"
#include "framework/ui/widgets/comment_loading_card.h"

namespace vantoro {

/// Where a list gets its items. The screen that holds the list sets both before the first refresh.
struct RecyclingScrollDataSource {
    /// Fills a row with the item at an index.
    Callback<const ui::Item&, int> RefreshItemAct;
    std::function<int()> SetItemCount;
};

/// Where a list gets its rows. One that is an `ItemUIBase` hears of its making and of its end.
struct RecyclingScrollTemplateSource {
    ui::Item GetObject() const;
    static void DestoryObject(const ui::Item& cell);

    TemplatePtr templateObj;
};

/// The long lists of the social screens: it keeps the user's place as items come and go, and has a card at its head.
/// Fields: `row`, the rows' template, and `isReverseDirection`, for a list that opens at its last item.
///
///     _list->DataSource = {{this, &Board::RefreshItemAct}, [this] { return Count(); }};
///     _list->RefreshInfo();
class RecyclingScrollList final : public ui::RecyclingList {
public:
    /// Asks the data source, and remembers the count before.
    int TotalCount();
    void SetTotalCount(int count);

    /// Start again at the end that the list opens at.
    void RefreshInfo();
    /// After an item was appended: the same start again. A refill leaves the view at the end it starts from, the last
    /// item at the bottom of a reversed list and the first at the top of another, so no position is set afterwards.
    void AddInfoRefresh() { RefreshInfo(); }
    /// After items were inserted at the head: the rows in view stay where they are.
    void RefreshCellsNoMove();
    /// After the item at `index` was removed.
    void DelInfoRefresh(int index);
    /// Destroys the rows and whatever else is in the content, without asking the data source.
    void ClearAllItem();

    void ChangeTipText(const std::string& s);
    /// Puts the card before the first row, or parks it out of sight. The first call only makes it. A card that is
    /// made or hidden always goes out of sight: left where it was, outside the content, it would stay drawn over the
    /// rows without scrolling with them.
    void RefCommentLoading(bool show);
    void HideCommentLoading() { RefCommentLoading(false); }
    CommentLoadingCard* LoadingCard() const;

    RecyclingScrollDataSource DataSource;
    RecyclingScrollTemplateSource templateSource;
    bool IsReverseDirection = false;

private:
    void Configure(const Fields& fields) override;
    int CountItems() override;
    ui::Item MakeCell() override { return templateSource.GetObject(); }
    void FillCell(const ui::Item& cell, int index) override { DataSource.RefreshItemAct(cell, index); }
    void DestroyCell(const ui::Item& cell) override { templateSource.DestoryObject(cell); }

    void CreateTipTextTemplate();

    int oldCounts = 0;
    int titalCounts = 0;
    std::string _topHitStr;
    Ref<CommentLoadingCard> _commentLoadingCard;
};

using VerticalRecyclingScrollList = RecyclingScrollList;

}  // namespace vantoro
