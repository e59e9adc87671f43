#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView;

/// The parent of what one row shows, with its origin at the row's lower left.
class TableViewCell : public Node {
public:
    static constexpr int noRow = -1;

    /// `noRow` once the cell has scrolled out of view or the table was reloaded.
    int getRow() const { return row_; }

private:
    friend class TableView;

    int row_ = noRow;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size cellSizeForTable(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, int /*index*/) { return cellSizeForTable(table); }
    /// Asked each time a row comes into view.
    virtual Ref<TableViewCell> tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    /// A row was tapped, anywhere across the view. A drag is not a tap.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellWillRecycle(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

/// A vertical list with row 0 at the top. Only the rows in view have cells. It is empty until `reloadData`.
class TableView : public ScrollView {
public:
    /// The data source is not owned, and must outlive the table's time on screen.
    TableView(TableViewDataSource* dataSource, Size viewSize) : ScrollView(viewSize), dataSource_(dataSource) {}

    void setDelegate(TableViewDelegate* delegate);

    /// Asks for the rows anew, after any were changed, added or removed, and scrolls to the top.
    void reloadData();

    /// Null for a row that is out of view.
    TableViewCell* cellAtIndex(int index) const;
    /// A cell that has left the view, with its children, for the data source to fill again; null when there is none.
    Ref<TableViewCell> dequeueCell();

protected:
    void onScroll() override;
    void onPress(Vec2 point) override;
    void onRelease(bool tapped) override;

private:
    /// The row that lies `depth` below the container's top: -1 above the first, the row count below the last.
    int rowAt(float depth) const;
    void addCell(int row);
    void recycleCellsOutside(int firstRow, int lastRow);

    TableViewDataSource* dataSource_;
    TableViewDelegate* delegate_ = nullptr;
    /// The depth of each row's top, and of the last row's bottom.
    std::vector<float> edges_{0};
    std::vector<Ref<TableViewCell>> cells_;
    std::vector<Ref<TableViewCell>> spareCells_;
    Ref<TableViewCell> pressedCell_;
};

}  // namespace engine
