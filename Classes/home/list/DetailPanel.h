#pragma once

#include "Classes/home/HomePart.h"
#include "Classes/home/list/ListViewItem.h"

inline constexpr float listIconScale = 2.1f;

/// The left half of the list panel, which describes one item at a time, and the heading line.
class DetailPanel : public HomePart {
public:
    DetailPanel(MenuScene& scene, engine::Node& panel);

    /// Clears the heading and the details, and lays the panel out for a kind of list.
    void reset(ListMode mode);
    /// Clears the details only.
    void clear();
    /// The line that holds a shop's balance, or counts what has been obtained.
    void setHeading(const std::string& text) { detailText1->setText(text); }

    void showCatalogueEntry(const Item& item);
    /// Something from the weapon or armour slots' lists.
    void showEquipment(const ListViewItem& row);
    void showBuddy(const ListViewItem& row);
    /// What a shop deals in, under the lines that give its terms.
    void showWare(const Item& item, const std::string& name, const std::string& terms);

private:
    struct Layout;

    static const Layout& layoutOf(ListMode mode);
    /// The owned item's row, with the bonuses of its level.
    Item getItem(const Motimono& owned) const;
    void showName(const std::string& name);
    void showIcon(const Item& item, engine::Color tint = engine::white);
    void showStats(const Item& item, const std::string& lines);
    void showSkills(const Item& item, int level);

    const Layout* layout_ = nullptr;
    Text* detailText1;  ///< the heading
    Text* detailText2;  ///< the name
    Text* detailText3;  ///< the stat block
    Text* detailOugiText;
    Text* detailHigiText;
    engine::Node* pictures_;  ///< the icon or the walking buddy, the arrow and the hearts
};
