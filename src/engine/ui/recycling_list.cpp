/*
 * Maps a run of items onto a deque of cells: the cell at position i shows item _first + i, and
 * offsets count from the first cell, not from item 0. CoverViewport keeps that run over the view,
 * moving cells between the deque and the spare pool. Refills and rebinds ask for the count first,
 * because EndShown is compared with it to decide whether more cells may follow.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/ui/internal/node.h"

namespace vantoro::ui {
namespace {

/// An item that asks for no height still takes this much, or one view could need a cell for every item.
constexpr float LEAST_CELL_HEIGHT = 8;

float HeightOf(const Item& item) {
    return std::max(LEAST_CELL_HEIGHT, static_cast<float>(Quick(item).height()));
}

bool IsGone(const Item& item) {
    return !item || item.Object().IsDying();
}

}  // namespace

void RecyclingList::Awake() {
    Viewport().Scrolled().Add(this, [this] {
        // Cells are updated first, so listeners get a position that counts the items now in view.
        CoverViewport();
        _scrolled(NormalizedPosition());
    });
}

void RecyclingList::LateUpdate() {
    // Picks up cells that changed height or were destroyed since the last pass, and takes none in
    // front, which would undo what Rebind promises.
    CoverViewport(false);
}

float RecyclingList::NormalizedPosition() const {
    if (_cells.empty()) return 0.5f;
    const auto view = Viewport();
    // Measured in items, since items without cells have no known height. With 10 items, 2 above
    // the view and 3 below it, the position is 2 / 5 = 0.4.
    const float above = ItemAt(view.Offset());
    const float below = static_cast<float>(_count) - ItemAt(view.Offset() + HeightOf(view));
    return above + below > 0 ? above / (above + below) : 0;
}

float RecyclingList::ItemAt(float distance) const {
    auto item = static_cast<float>(_first);
    for (const auto& cell : _cells) {
        // With _first at 4, cell heights 100 and 50 and a distance of 125, this adds 1 and then 25
        // / 50, giving 5.5. Cells beyond the distance add 0.
        item += std::clamp(distance / cell.height, 0.0f, 1.0f);
        distance -= cell.height;
    }
    return item;
}

void RecyclingList::RefillFromStart(int first) {
    _count = CountItems();
    Refill(std::clamp(first, 0, _count), false);
}

void RecyclingList::RefillFromEnd() {
    _count = CountItems();
    Refill(_count, true);
}

void RecyclingList::Refill(int first, bool atEnd) {
    const auto view = Viewport();
    view.StopMovement();
    for (const auto& cell : std::exchange(_cells, {})) PutAside(cell);
    _first = first;
    if (!atEnd) {
        // The minimum offset leaves room for the start margin, which belongs only before item 0.
        view.SetOffset(first == 0 ? view.MinOffset() : 0);
        CoverViewport();
    }
    // Lines up the list's end with the view's. When refilling from the end there are no cells yet:
    // a view of 600 and an end margin of 20 give an offset of -580, and CoverViewport then adds
    // cells in front, six of height 100 bringing it to 20.
    if (EndShown() == _count && (atEnd || view.Offset() > view.MaxOffset() || CellsHeight() < HeightOf(view))) {
        view.SetOffset(CellsHeight() + view.Get<float>("endMargin") - HeightOf(view));
        CoverViewport();
    }
    // A list shorter than the view would otherwise hang at the bottom, with its offset below the
    // minimum.
    if (_first == 0) view.SetOffset(std::max(view.Offset(), view.MinOffset()));
    CoverViewport();
}

void RecyclingList::Rebind(int first) {
    _count = CountItems();
    _first = std::clamp(first, 0, _count);
    std::erase_if(_cells, [](const Cell& cell) { return IsGone(cell.item); });
    // Cells past the new count are destroyed, not kept as spares. With first at 0, ten cells and a
    // count of 7, the last three go.
    while (EndShown() > _count) {
        const Item surplus = _cells.back().item;
        _cells.pop_back();
        DestroyCell(surplus);
    }
    for (int index = _first; auto& cell : _cells) Bind(cell, index++);
    // At the head the view shows the list's start margin above the first cell. Items taken in there would move the
    // first shown one away from `first`; they come once the list scrolls.
    CoverViewport(false);
}

void RecyclingList::ClearCells() {
    for (const auto& cell : std::exchange(_cells, {})) _spare.push_back(cell.item);
    for (const auto& item : std::exchange(_spare, {})) {
        if (!IsGone(item)) DestroyCell(item);
    }
    _first = _count = 0;
    Stack();
}

void RecyclingList::CoverViewport(bool inFront) {
    std::erase_if(_cells, [](const Cell& cell) { return IsGone(cell.item); });
    for (auto& cell : _cells) cell.height = HeightOf(cell.item);

    // The content begins at the first cell, so each cell that comes or goes there shifts the offset by its height.
    const auto view = Viewport();
    const float viewHeight = HeightOf(view);
    float offset = view.Offset();
    const auto dropUnseen = [&] {
        // At an offset of 130, dropping a front cell of 100 leaves 30, so the picture stays still
        // while _first moves on. One cell stays even when unseen.
        for (; _cells.size() > 1 && offset >= _cells.front().height; _cells.pop_front(), ++_first) {
            offset -= _cells.front().height;
            PutAside(_cells.front());
        }
        for (; _cells.size() > 1 && CellsHeight() - _cells.back().height >= offset + viewHeight; _cells.pop_back()) {
            PutAside(_cells.back());
        }
    };
    dropUnseen();
    while (inFront && _first > 0 && offset < 0) {
        _cells.push_front(TakeCell(--_first));
        offset += _cells.front().height;
    }
    while (EndShown() < _count && CellsHeight() < offset + viewHeight) _cells.push_back(TakeCell(EndShown()));
    // After a jump past the last cell, the loop above appends cells until the view is covered,
    // which can leave earlier ones wholly before it.
    dropUnseen();
    Stack();
    view.SetOffset(offset);
}

void RecyclingList::Stack() {
    float top = 0;
    for (const auto& cell : _cells) {
        Quick(cell.item).setY(top);
        top += cell.height;
    }
    Content().SetHeight(top);
    Viewport().Set("moreBefore", _first > 0);
    Viewport().Set("moreAfter", EndShown() < _count);
}

RecyclingList::Cell RecyclingList::TakeCell(int index) {
    std::erase_if(_spare, IsGone);
    if (_spare.empty()) _spare.push_back(MakeCell());
    Cell cell{_spare.back()};
    _spare.pop_back();
    cell.item.SetParent(Content());
    Bind(cell, index);
    return cell;
}

void RecyclingList::Bind(Cell& cell, int index) {
    // A screen may have hidden the row of an item it removed; the cell now shows another item.
    cell.item.SetActive(true);
    cell.item.Object().SetName(std::to_string(index));
    // The width comes before filling and layout, because the height of wrapped text depends on it;
    // the height is read last.
    cell.item.SetWidth(static_cast<float>(Quick(Content()).width()));
    console::Guard("filling a row", [&] { FillCell(cell.item, index); });
    LayOut(Quick(cell.item));
    cell.height = HeightOf(cell.item);
}

void RecyclingList::PutAside(const Cell& cell) {
    if (IsGone(cell.item)) return;
    cell.item.SetActive(false);
    _spare.push_back(cell.item);
}

float RecyclingList::CellsHeight() const {
    float height = 0;
    for (const auto& cell : _cells) height += cell.height;
    return height;
}

}  // namespace vantoro::ui
