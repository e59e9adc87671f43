/*
 * Runs a scrolling list whose touched row feeds a details pane. The shared way in is open(), which
 * drops the old list, stores the mode, rows and touch handler, and builds a table if there are
 * rows; showChoices and showCatalogue add their own handler and extras. The table calls back for
 * row count, size and cells, and reports touches to tableCellTouched, which notes the row, lights
 * it and runs the handler. touchedIndex_ names the row to edit, while selectedIndex_ names the lit
 * one and may be empty.
 */
#include "Classes/home/list/ListPanel.h"

#include "Classes/home/MenuScene.h"
#include "Classes/home/list/ItemTexts.h"
#include "Classes/home/list/RowCell.h"

using engine::TableView;

namespace {

constexpr engine::Vec2 listPosition{420, 13};
constexpr float listWidth = 420;
constexpr int listLayer = 50;
constexpr float scrollBarSeconds = 4;

/// The weapon list leaves room above for its filter buttons, and the buddy list for its count.
float listHeight(ListMode mode) {
    // The lists share the bottom edge at listPosition, so a smaller height lowers the top: 517 -
    // 427 frees 90 units for the buttons.
    return mode == ListMode::BukiList ? 427 : mode == ListMode::OtomoList ? 452 : 517;
}

}  // namespace

ListPanel::ListPanel(MenuScene& scene)
    : HomePart(scene),
      listBack(addSprite(scene, "listBack", {282, 90}, home_layer::listPanel)),
      details_(scene, *listBack),
      equipOk(addButton(*listBack, "btnOk", HomeTag::BtnOk, {14, 8})),
      equipCancel(addButton(*listBack, "btnCancel", HomeTag::BtnCancel, {187, 8})) {
    close();
}

void ListPanel::open(ListMode mode, std::vector<ListViewItem> rows, RowHandler onTouch) {
    // Closing first also hides OK and Cancel, which would otherwise linger from an earlier
    // showChoices.
    close();
    listMode = mode;
    listItems = std::move(rows);
    onTouch_ = std::move(onTouch);
    // This has to precede buildListView, because filling the cells compares their index with
    // selectedIndex_ and an old value would light a row of the new list.
    selectedIndex_.reset();
    details_.reset(mode);
    if (!listItems.empty()) buildListView();
    listBack->setVisible(true);
}

void ListPanel::showChoices(ListMode mode, std::vector<ListViewItem> rows) {
    open(mode, std::move(rows), [this](const ListViewItem& row) {
        describeChoice(row);
        equipOk->setTag2(row.owned->id);
        equipOk->setVisible(!scene_.soubi->isWorn(row.owned->id));
    });
    equipCancel->setVisible(true);
    // This runs after open, which resets the details and the selection. It describes and lights
    // the marked row without touchRow, so OK stays hidden until the player touches something.
    for (std::size_t index = 0; index < listItems.size(); ++index) {
        if (listItems[index].mark != ListViewItem::equippedMark) continue;
        describeChoice(listItems[index]);
        highlight(index);
    }
}

void ListPanel::describeChoice(const ListViewItem& row) {
    if (listMode == ListMode::OtomoList) {
        details_.showBuddy(row);
    } else {
        details_.showEquipment(row);
    }
}

void ListPanel::showCatalogue(std::vector<ListViewItem> rows, const std::string& countLine) {
    open(ListMode::Zukan, std::move(rows), [this](const ListViewItem& row) { details_.showCatalogueEntry(*row.item); });
    details_.setHeading(countLine);
}

void ListPanel::showBlank() {
    showCatalogue({}, "");
}

void ListPanel::close() {
    removeListView();
    listBack->setVisible(false);
    equipOk->setVisible(false);
    equipCancel->setVisible(false);
}

void ListPanel::setTouchEnabled(bool enabled) {
    if (listView) listView->setTouchEnabled(enabled);
}

// The row must still have an owned item. Its name is rebuilt as well, since the level or count is
// part of the text.
void ListPanel::refreshTouchedRow() {
    ListViewItem& row = listItems.at(touchedIndex_);
    row.owned = scene_.motimonoDao.findById(row.owned->id);
    row.name = ownedName(*row.item, row.owned->level);
    reloadInPlace();
}

void ListPanel::removeTouchedRow() {
    // Rows behind the erased one move down by one index, so a kept selection would light a
    // neighbour: with row 3 gone, the old row 4 becomes row 3.
    selectedIndex_.reset();
    listItems.erase(listItems.begin() + static_cast<std::ptrdiff_t>(touchedIndex_));
    reloadInPlace();
}

void ListPanel::buildListView() {
    // The data source base is private, so the conversion is made here, where it is accessible, and
    // not inside make.
    TableViewDataSource* source = this;
    listView = engine::make<TableView>(source, engine::Size{listWidth, listHeight(listMode)});
    listView->setPosition(listPosition);
    listView->setDelegate(this);
    listBack->addChild(listView, listLayer);
    listView->reloadData();

    scrollBar = ScrollBar::creatScrollbar(listView);
    scrollBar->setFadeDelayTime(scrollBarSeconds);
}

void ListPanel::removeListView() {
    if (!listView) return;
    listView->removeFromParent();
    scrollBar->removeFromParent();
    listView = nullptr;
    scrollBar = nullptr;
}

void ListPanel::reloadInPlace() {
    // The offset is kept relative to the content's top edge, because its height can change in the
    // reload. With ten rows of 75 and an offset of -323, top is 427; after one row goes, the new
    // offset is 427 - 675 = -248.
    const float top = listView->getContentOffset().y + listView->getScrolledSize().height;
    listView->reloadData();
    listView->setContentOffset({0, top - listView->getScrolledSize().height});
}

int ListPanel::numberOfCellsInTableView(TableView*) {
    return static_cast<int>(listItems.size());
}

engine::Size ListPanel::cellSizeForTable(TableView*) {
    return RowCell::size;
}

engine::Ref<engine::TableViewCell> ListPanel::tableCellAtIndex(TableView* table, int index) {
    // Cells are never filled twice, so the spare one is let go.
    table->dequeueCell();
    const auto cell = engine::make<RowCell>(listItems.at(index), listMode);
    cell->setSelected(selectedIndex_ == static_cast<std::size_t>(index));
    return cell;
}

void ListPanel::tableCellTouched(TableView*, engine::TableViewCell* cell) {
    if (scene_.isCovered() || cell->getRow() == engine::TableViewCell::noRow) return;
    touchedIndex_ = cell->getRow();
    highlight(touchedIndex_, true);
    onTouch_(touchedRow());
}

// Unlike a real touch, this neither checks for a cover nor flashes. The index must be below the
// row count, or touchedRow() throws.
void ListPanel::touchRow(std::size_t index) {
    touchedIndex_ = index;
    highlight(index);
    onTouch_(touchedRow());
}

void ListPanel::highlight(std::optional<std::size_t> index, bool flash) {
    const auto cellOf = [this](std::optional<std::size_t> row) -> RowCell* {
        // A row out of view may have no cell to light. That is no loss, since tableCellAtIndex
        // lights it from selectedIndex_ when it is filled again.
        if (!listView || !row) return nullptr;
        return static_cast<RowCell*>(listView->cellAtIndex(static_cast<int>(*row)));
    };
    if (RowCell* old = cellOf(selectedIndex_)) old->setSelected(false);
    selectedIndex_ = index;
    if (RowCell* chosen = cellOf(index)) chosen->setSelected(true, flash);
}

void ListPanel::scrollViewDidScroll(engine::ScrollView* view) {
    // The table gets its delegate before the bar is created, so a scroll reported in between finds
    // no bar.
    if (scrollBar) scrollBar->setBarRefresh(view);
}
