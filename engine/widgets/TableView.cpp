/*
 * Gives cells only to the rows in view and uses them again as the list moves. `reloadData`
 * measures the rows into `edges_`; each scroll then reaches `onScroll`, which looks up the visible
 * rows there, recycles the other cells and asks the data source for missing ones. Recycled cells
 * wait in `spareCells_` for the data source to dequeue.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace engine {
namespace {

/// More than any screenful, and a bound for data sources that never ask for a spare.
constexpr std::size_t mostSpareCells = 32;

}  // namespace

void TableView::setDelegate(TableViewDelegate* delegate) {
    delegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::reloadData() {
    // `noRow` is -1, so the range is empty and every cell is recycled.
    recycleCellsOutside(0, TableViewCell::noRow);
    edges_.assign(1, 0);
    const int rows = dataSource_->numberOfCellsInTableView(this);
    for (int row = 0; row < rows; ++row) {
        edges_.push_back(edges_.back() + dataSource_->tableCellSizeForIndex(this, row).height);
    }
    // Rows of 50 and 70 make the edges 0, 50 and 120. Scrolling to the top runs `onScroll`, which
    // fills the view.
    setScrolledHeight(edges_.back());
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = std::ranges::find(cells_, index, [](const TableViewCell* cell) { return cell->row_; });
    return found == cells_.end() ? nullptr : found->get();
}

Ref<TableViewCell> TableView::dequeueCell() {
    if (spareCells_.empty()) return nullptr;
    Ref<TableViewCell> cell = std::move(spareCells_.back());
    spareCells_.pop_back();
    return cell;
}

int TableView::rowAt(float depth) const {
    // With edges 0, 50 and 120, a depth of 50 belongs to row 1, and 120 gives 2, the row count.
    return static_cast<int>(std::ranges::upper_bound(edges_, depth) - edges_.begin()) - 1;
}

void TableView::onScroll() {
    const float bottom = edges_.back() + getContentOffset().y;
    const int firstRow = std::max(rowAt(bottom - getContentSize().height), 0);
    // An empty table has one edge, so this is -1 and the loop below does not run.
    const int lastRow = std::min(rowAt(bottom), static_cast<int>(edges_.size()) - 2);
    recycleCellsOutside(firstRow, lastRow);
    for (int row = firstRow; row <= lastRow; ++row) {
        if (!cellAtIndex(row)) addCell(row);
    }
}

void TableView::addCell(int row) {
    Ref<TableViewCell> cell = dataSource_->tableCellAtIndex(this, row);
    if (!cell) return;
    const auto index = static_cast<std::size_t>(row);
    cell->row_ = row;
    cell->setContentSize({getContentSize().width, edges_[index + 1] - edges_[index]});
    // Positions count upwards from the container's bottom: with edges 0, 50 and 120, row 0 sits at
    // 70.
    cell->setPosition(0, edges_.back() - edges_[index + 1]);
    getContainer().addChild(cell);
    cells_.push_back(std::move(cell));
}

void TableView::recycleCellsOutside(int firstRow, int lastRow) {
    for (const Ref<TableViewCell>& cell : std::exchange(cells_, {})) {
        if (cell->row_ >= firstRow && cell->row_ <= lastRow) {
            cells_.push_back(cell);
            continue;
        }
        // Comes before the row is cleared, so the delegate can still read it while it unhighlights
        // the cell.
        if (cell.get() == pressedCell_.get()) onRelease(false);
        if (delegate_) delegate_->tableCellWillRecycle(this, cell);
        cell->row_ = TableViewCell::noRow;
        cell->removeFromParent();
        if (spareCells_.size() < mostSpareCells) spareCells_.push_back(cell);
    }
}

void TableView::onPress(Vec2 point) {
    pressedCell_ = cellAtIndex(rowAt(edges_.back() - point.y));
    if (pressedCell_ && delegate_) delegate_->tableCellHighlight(this, pressedCell_);
}

void TableView::onRelease(bool tapped) {
    // Cleared before the delegate is called, so a reload from inside its callbacks does not
    // release the cell again.
    const Ref<TableViewCell> cell = std::exchange(pressedCell_, nullptr);
    if (!cell || !delegate_) return;
    delegate_->tableCellUnhighlight(this, cell);
    if (tapped) delegate_->tableCellTouched(this, cell);
}

}  // namespace engine
