/*
 * Draws one list row from a ListViewItem: icon, name, value, equipped mark and background, placed
 * by a layout that depends on the list's mode. The contents are fixed at construction, and
 * afterwards setSelected adds, restyles or removes the highlight, the one part that changes. The
 * row's item must not be null.
 */
#include "Classes/home/list/RowCell.h"

#include <utility>

#include "Classes/home/HomePart.h"
#include "Classes/home/list/DetailPanel.h"
#include "Classes/home/list/ItemTexts.h"
#include "engine/actions/Actions.h"

using engine::make;
using engine::Vec2;

namespace {

struct RowLayout {
    Vec2 icon;
    Vec2 name;
    int nameSize;
};

constexpr RowLayout plainRow{{36, 39}, {67, 21}, 31};
/// The name moves up, out of the price's way.
constexpr RowLayout shopRow{{36, 39}, {67, 40}, 31};
/// The icon stands in the gap between the entry's number and its name.
constexpr RowLayout catalogueRow{{117, 38}, {5, 23}, 29};

constexpr float rightMargin = 408;

/// The lower left corner of the icon.
constexpr Vec2 markPlace{21, 21};

constexpr std::uint8_t flashOpacity = 250;
constexpr std::uint8_t selectedOpacity = 150;
constexpr float flashSeconds = 0.35f;
/// Under the icon and the words.
constexpr int highlightLayer = -1;

const RowLayout& layoutOf(ListMode mode) {
    // Modes without a layout of their own, such as the weapon and buddy lists, fall back to
    // plainRow.
    return mode == ListMode::Zukan ? catalogueRow : mode == ListMode::MiseList ? shopRow : plainRow;
}

}  // namespace

RowCell::RowCell(const ListViewItem& row, ListMode mode) {
    const RowLayout& layout = layoutOf(mode);

    const auto icon = make<ExSprite>(iconFrame(*row.item) + ".png");
    icon->setAnchorPoint(anchor::centre);
    icon->setScale(listIconScale);
    icon->setPosition(layout.icon);
    // In the catalogue an item not yet obtained shows as a black silhouette, matching its hidden
    // name.
    if (mode == ListMode::Zukan && row.item->getFlg == GetState::NotGot) icon->setColor(engine::black);
    addChild(icon);

    // The name gets the space from its start to the right margin: 408 - 67 = 341 in a plain row,
    // 408 - 5 = 403 in the catalogue.
    addText(layout.name, layout.nameSize, row.name)->fitWidth(rightMargin - layout.name.x);
    addText({379, 8}, 32, row.value)->setAnchorPoint(anchor::bottomRight);
    if (row.mark == ListViewItem::equippedMark) {
        const auto mark = make<ExSprite>("markE.png");
        mark->setAnchorPoint(anchor::centre);
        mark->setPosition(markPlace);
        addChild(mark);
    }
    addChild(make<ExSprite>("back.png", fromFile));
}

Text* RowCell::addText(Vec2 position, int fontSize, const std::string& text) {
    const auto label = make<Text>(position.x, position.y, fontSize, text, false, FontType::RobotoCondensed);
    label->setColor(panelInk);
    addChild(label);
    return label;
}

void RowCell::setSelected(bool selected, bool flash) {
    using namespace engine::act;
    if (!selected) {
        // The exchange empties the member as the node is removed, so the next selection makes a
        // new highlight.
        if (highlight_) std::exchange(highlight_, nullptr)->removeFromParent();
        return;
    }
    if (!highlight_) {
        highlight_ = make<ExSprite>("listSelect.png");
        highlight_->setX(-3);
        addChild(highlight_, highlightLayer);
    }
    // A fade left from an earlier touch would go on changing the opacity set below.
    highlight_->stopAllActions();
    highlight_->setOpacity(flash ? flashOpacity : selectedOpacity);
    // The opacity falls from 250 to 150 in 0.35 seconds, ending at the value a row lit without a
    // flash has at once.
    if (flash) highlight_->runAction(fadeTo(flashSeconds, selectedOpacity));
}
