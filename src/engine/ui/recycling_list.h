#pragma once

#include <deque>

#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace vantoro::ui {

/// A vertical list on a `ScrollArea` that keeps only the cells in view and reuses them, so its cost does not grow with
/// the number of items. A cell is as high as its item is after it has been filled. Other children of the content
/// are left alone. A subclass says where cells and items come from.
///
///     list.RefillFromEnd();
///     list.Scrolled().Add(this, [this](float position) { if (position < 0.3f) LoadOlder(); });
class RecyclingList : public Widget {
public:
    ScrollView Viewport() const { return Root().As<ScrollView>(); }
    Item Content() const { return Viewport().Content(); }
    /// The index of the first item that has a cell, and one past the last.
    int FirstShown() const { return _first; }
    int EndShown() const { return _first + static_cast<int>(_cells.size()); }

    /// 0 at the first item, 1 at the last, 0.5 while there are no cells.
    float NormalizedPosition() const;
    /// Raised with that position whenever scrolling has moved the list.
    Signal<float>& Scrolled() { return _scrolled; }

    /// Shows the items from `first` on at the top, or as near to the top as the list's length allows.
    void RefillFromStart(int first = 0);
    void RefillFromEnd();
    /// Fills the cells again where they are, with the items from `first` on; the first shown item is `first` until the
    /// list scrolls.
    void Rebind(int first);
    /// Hands every cell back; the list stays empty until it is refilled or rebound.
    void ClearCells();

protected:
    /// Asked at each refill and rebind.
    virtual int CountItems() = 0;
    virtual Item MakeCell() = 0;
    virtual void FillCell(const Item& cell, int index) = 0;
    virtual void DestroyCell(const Item& cell) = 0;

    void Awake() override;
    void LateUpdate() override;

private:
    struct Cell {
        Item item;
        float height = 0;
    };

    void Refill(int first, bool atEnd);
    /// Makes and drops cells so that they cover the view, and in front of the first one too when `inFront`.
    void CoverViewport(bool inFront = true);
    void Stack();
    Cell TakeCell(int index);
    void Bind(Cell& cell, int index);
    void PutAside(const Cell& cell);
    float CellsHeight() const;
    /// The item at a distance below the first cell's top, with the fraction of it that lies above.
    float ItemAt(float distance) const;

    std::deque<Cell> _cells;
    std::vector<Item> _spare;
    int _first = 0;
    int _count = 0;
    Signal<float> _scrolled;
};

}  // namespace vantoro::ui
