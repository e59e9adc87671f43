#pragma once

#include <memory>
#include <string>

struct Item;

enum class ListMode { Zukan = 35, BouguList = 54, BukiList, OtomoList = 59, MiseList = 70 };

/// One row of the list panel.
struct ListViewItem {
    std::string name;
    std::string mark;   ///< "E" for what is equipped
    std::string value;  ///< a shop's price
    std::shared_ptr<Item> item;
};
