/*
 * Builds list rows by joining what the player owns with the item each record refers to, and
 * narrows such rows to the choices for one slot. keepChoices reads the owned item unchecked, so
 * blank rows must not reach it.
 */
#include "Classes/home/list/ListViewItem.h"

#include "Classes/home/MenuScene.h"
#include "Classes/home/list/ItemTexts.h"

namespace {

ListViewItem rowOf(const MenuScene& scene, const std::shared_ptr<Motimono>& owned) {
    const std::shared_ptr<Item> item = scene.itemDao.findById(owned->itemId);
    return {.name = ownedName(*item, owned->level), .item = item, .owned = owned};
}

}  // namespace

ListViewItem ownedRow(const MenuScene& scene, int motimonoId) {
    const std::shared_ptr<Motimono> owned = scene.motimonoDao.findById(motimonoId);
    // The blank row has null pointers for both item and owned, so callers must check before using
    // them.
    return owned->id == 0 ? ListViewItem{} : rowOf(scene, owned);
}

std::vector<ListViewItem> ownedRows(const MenuScene& scene) {
    std::vector<ListViewItem> rows;
    for (const std::shared_ptr<Motimono>& owned : scene.motimonoDao.findAll()) rows.push_back(rowOf(scene, owned));
    return rows;
}

void keepChoices(std::vector<ListViewItem>& rows, const MenuScene& scene, int presentId) {
    std::erase_if(rows, [&](const ListViewItem& row) {
        // The present item may count as worn too, so it is exempted by id before the worn test.
        return row.owned->id != presentId && scene.soubi->isWorn(row.owned->id);
    });
    for (ListViewItem& row : rows) {
        if (row.owned->id == presentId) row.mark = ListViewItem::equippedMark;
    }
}
