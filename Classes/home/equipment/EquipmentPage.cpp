/*
 * Lets the player pick a slot, choose from the items that fit it, and writes the choice to the
 * equipment record. Opening a slot stores a pointer to its field in selectedSlot_, fills the
 * shared list panel and moves the frames aside; OK writes through that pointer, and OK or cancel
 * puts the frames back. The filter buttons are created by showMenu3, so it must run before any
 * other path that opens or closes a list.
 */
#include "Classes/home/equipment/EquipmentPage.h"

#include "Classes/home/MenuScene.h"
#include "Classes/home/list/ListPanel.h"
#include "Classes/rules/WeaponLevels.h"

namespace {

constexpr float offScreenX = -569;
constexpr float leftX = 3;
constexpr float rightX = 569;
constexpr int filterLayer = 3;

// A blank row, as an empty slot gives, is of no kind and yields false.
bool holds(const ListViewItem& row, ItemKind kind) {
    return row.item && row.item->kind == kind;
}

}  // namespace

void EquipmentPage::showMenu3() {
    ExSprite& panel = scene_.listPanel->node();
    btnKindBuki = addButton(panel, "btnKindBuki", HomeTag::BtnKindBuki, {410, 432}, filterLayer, "btnKindBuki2");
    btnKindItem = addButton(panel, "btnKindItem", HomeTag::BtnKindItem, {590, 432}, filterLayer, "btnKindItem2");
    // Brings the new filter buttons and both frames to the closed state.
    closeList();
}

void EquipmentPage::onClickMenu3(ButtonSprite& button) {
    switch (tagOf(button)) {
        case HomeTag::BukiSlot: openWeaponSlot(bukiWaku.slotOf(button)); break;
        case HomeTag::BtnKindBuki: showWeaponList(Filter::Weapons); break;
        case HomeTag::BtnKindItem: showWeaponList(Filter::Consumables); break;
        case HomeTag::BouguSlot1:
        case HomeTag::BouguSlot: openArmourSlot(bouguWaku.slotOf(button)); break;
        // The button's second tag carries the id of the owned item to put in the slot. The list
        // closes after OK just as after cancel.
        case HomeTag::BtnOk: equip(button.getTag2()); [[fallthrough]];
        case HomeTag::BtnCancel: closeList(); break;
        default: break;
    }
}

void EquipmentPage::showSlots() {
    bukiWaku.layOut(info.bukiSu);
    bouguWaku.layOut(info.bouguSu);
    for (int slot = 0; slot < Soubi::slotCount; ++slot) {
        bukiWaku.fill(slot, ownedRow(scene_, scene_.soubi->buki(slot)));
        bouguWaku.fill(slot, ownedRow(scene_, scene_.soubi->bougu(slot)));
    }
}

void EquipmentPage::openWeaponSlot(int slot) {
    // Points into the record held by scene_.soubi, so it is good only as long as that record is
    // not replaced.
    selectedSlot_ = &scene_.soubi->buki(slot);
    // The list panel lies over the armour slots.
    bouguWaku.setTouchable(false);
    bukiWaku.setNamesVisible(false);
    btnKindBuki->setVisible(true);
    btnKindItem->setVisible(true);
    // Opens on the filter that matches the slot's present content. An empty slot opens on weapons.
    showWeaponList(holds(ownedRow(scene_, *selectedSlot_), ItemKind::Item) ? Filter::Consumables : Filter::Weapons);
}

void EquipmentPage::showWeaponList(Filter filter) {
    // The disabled face marks the filter in use.
    btnKindBuki->setEnabled(filter != Filter::Weapons);
    btnKindItem->setEnabled(filter != Filter::Consumables);

    std::vector<ListViewItem> rows = ownedRows(scene_);
    std::erase_if(rows, [filter](const ListViewItem& row) {
        // The weapon filter reads the kind directly, so each row from ownedRows needs an item.
        return filter == Filter::Weapons ? !rules::hasWeaponLevel(row.item->kind) : !holds(row, ItemKind::Item);
    });
    keepChoices(rows, scene_, *selectedSlot_);
    scene_.listPanel->showChoices(ListMode::BukiList, std::move(rows));
}

void EquipmentPage::openArmourSlot(int slot) {
    selectedSlot_ = &scene_.soubi->bougu(slot);
    // The armour slots take the weapons' place, where the list panel leaves them in reach.
    bukiWaku.setX(offScreenX);
    // The armour frame stays touchable, so another armour slot can be tapped while the list is
    // open.
    bukiWaku.setTouchable(false);
    bouguWaku.setX(leftX);
    bouguWaku.setNamesVisible(false);

    // Body armour may be worn in one slot only. The tapped slot is left out of the check, so the
    // piece it holds can still be swapped for another.
    const bool takesBodyArmour = !wearsBodyArmourBesides(slot);
    std::vector<ListViewItem> rows = ownedRows(scene_);
    std::erase_if(rows, [takesBodyArmour](const ListViewItem& row) {
        // Accessories always stay in the list, body armour stays if no other slot has it, and
        // everything else goes.
        return holds(row, ItemKind::Karada) ? !takesBodyArmour : !holds(row, ItemKind::Akuse);
    });
    keepChoices(rows, scene_, *selectedSlot_);
    scene_.listPanel->showChoices(ListMode::BouguList, std::move(rows));
}

bool EquipmentPage::wearsBodyArmourBesides(int slot) const {
    for (int other = 0; other < Soubi::slotCount; ++other) {
        if (other != slot && holds(ownedRow(scene_, scene_.soubi->bougu(other)), ItemKind::Karada)) return true;
    }
    return false;
}

void EquipmentPage::equip(int motimonoId) {
    // Unless it is saved, the slot keeps what it had.
    (void)scene_.transact([&] {
        *selectedSlot_ = motimonoId;
        scene_.soubiDao.update(*scene_.soubi);
    });
    // Redrawn from the record, whatever became of the save.
    showSlots();
}

void EquipmentPage::closeList() {
    scene_.listPanel->close();
    btnKindBuki->setVisible(false);
    btnKindItem->setVisible(false);
    // Undoes what either kind of slot changed, without asking which was open, so it does no harm
    // when no list is.
    bukiWaku.setX(leftX);
    bouguWaku.setX(rightX);
    for (SlotFrame* frame : {&bukiWaku, &bouguWaku}) {
        frame->setTouchable(true);
        frame->setNamesVisible(true);
    }
}
