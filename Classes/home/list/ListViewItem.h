#pragma once

#include <memory>
#include <string>
#include <vector>

struct Item;
struct Motimono;
class MenuScene;

enum class ListMode { Zukan = 35, BouguList = 54, BukiList, OtomoList = 59, MiseList = 70 };

/// One row of the list panel.
struct ListViewItem {
    static constexpr char equippedMark[] = "E";

    std::string name;
    std::string mark;   ///< `equippedMark` or nothing
    std::string value;  ///< a shop's price
    std::shared_ptr<Item> item;
    std::shared_ptr<Motimono> owned;  ///< null unless the row stands for something that the player has
};

/// The row of the owned item with this id, named with its level or count. For an empty slot's 0 the row is blank.
ListViewItem ownedRow(const MenuScene& scene, int motimonoId);
/// A row for everything that the player has, weapons first.
std::vector<ListViewItem> ownedRows(const MenuScene& scene);

/// Drops the rows that fill a weapon or armour slot, except for `presentId`, which is marked instead.
void keepChoices(std::vector<ListViewItem>& rows, const MenuScene& scene, int presentId);
