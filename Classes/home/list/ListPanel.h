#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Classes/home/list/DetailPanel.h"
#include "Classes/toolkit/ScrollBar.h"
#include "engine/widgets/TableView.h"

/// The panel that four pages share: a scrolling list on the right, and the touched row's details on the left. A page
/// that puts buttons of its own on the panel hides them again when it closes the panel.
class ListPanel : public HomePart, private engine::TableViewDataSource, private engine::TableViewDelegate {
public:
    using RowHandler = std::function<void(const ListViewItem&)>;

    explicit ListPanel(MenuScene& scene);

    /// Shows the panel with these rows and no details yet. Without rows there is no list to touch.
    void open(ListMode mode, std::vector<ListViewItem> rows, RowHandler onTouch);
    /// Offers a choice among owned items, with Cancel and, once a row that can be equipped is touched, OK. The OK
    /// button's second tag is then the owned item's id. The row marked as equipped is described from the start.
    void showChoices(ListMode mode, std::vector<ListViewItem> rows);
    /// Shows a catalogue under a line that counts what has been obtained.
    void showCatalogue(std::vector<ListViewItem> rows, const std::string& countLine);
    /// Shows the panel with no list and no details.
    void showBlank();
    void close();

    void setTouchEnabled(bool enabled);

    bool hasRows() const { return !listItems.empty(); }
    /// Does what a touch on that row does.
    void touchRow(std::size_t index);
    /// Puts out the light of the chosen row, after a trade has used it.
    void clearSelection() { highlight({}); }

    // The row touched last, whether or not it is still in view. Changing it keeps the list where it is scrolled to.

    const ListViewItem& touchedRow() const { return listItems.at(touchedIndex_); }
    /// Reads its owned item from the save again.
    void refreshTouchedRow();
    void removeTouchedRow();

    /// The panel's picture, which is the parent of everything on it.
    ExSprite& node() const { return *listBack; }
    DetailPanel& details() { return details_; }

private:
    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Ref<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void buildListView();
    void removeListView();
    void reloadInPlace();
    void describeChoice(const ListViewItem& row);
    /// Lights up the chosen row, which stays lit while it scrolls out of view and back.
    void highlight(std::optional<std::size_t> index, bool flash = false);

    ExSprite* listBack;
    DetailPanel details_;
    ButtonSprite* equipOk;
    ButtonSprite* equipCancel;

    ListMode listMode = ListMode::Zukan;
    std::vector<ListViewItem> listItems;
    engine::Ref<engine::TableView> listView;
    engine::Ref<ScrollBar> scrollBar;
    RowHandler onTouch_;
    std::size_t touchedIndex_ = 0;
    std::optional<std::size_t> selectedIndex_;
};
