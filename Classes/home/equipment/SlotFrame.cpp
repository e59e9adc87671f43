/*
 * Creates the number, button and name of every slot up front, in three vectors that share the slot
 * index. layOut then sets heights and visibility from the count of usable slots, and fill sets the
 * name and icon of one slot; neither depends on the other having run.
 */
#include "Classes/home/equipment/SlotFrame.h"

#include <algorithm>

#include "Classes/common/Utility.h"
#include "Classes/home/list/ItemTexts.h"

namespace {

constexpr float frameY = 88;
constexpr int buttonLayer = 3;
constexpr float nameWidth = 340;

constexpr int fewestSlots = 3;
/// The heights of the slots, for each count of usable ones.
constexpr float slotYs[][Soubi::slotCount]{{337, 204, 71}, {351, 244, 137, 31}, {371, 279, 187, 95, 3}};

}  // namespace

SlotFrame::SlotFrame(MenuScene& scene, engine::Node& page, const std::string& frame, HomeTag firstTag, HomeTag tag)
    : HomePart(scene), frame_(addSprite(page, frame, {0, frameY})), nameColumn_(addGroup(*frame_)) {
    for (int slot = 0; slot < Soubi::slotCount; ++slot) {
        numbers_.push_back(addText(*frame_, {31, 0}, captionStyle(43), intToString(slot + 1)));
        buttons_.push_back(addButton(*frame_, "btnItem", slot == 0 ? firstTag : tag, {65, 0}, buttonLayer));
        // The names hang on a group of their own, so they can be hidden without the buttons and
        // numbers.
        names_.push_back(addText(*nameColumn_, {201, 0}, {.size = 29, .font = FontType::RobotoMedium, .shadow = true}));
    }
}

void SlotFrame::layOut(int usableCount) {
    // Four usable slots give row 1, with heights 351, 244, 137 and 31. A count below three takes
    // row 0, and the slots beyond the count are hidden below.
    const auto& ys = slotYs[std::clamp(usableCount, fewestSlots, Soubi::slotCount) - fewestSlots];
    for (int slot = 0; slot < Soubi::slotCount; ++slot) {
        buttons_[slot]->setY(ys[slot]);
        numbers_[slot]->setY(ys[slot] + 13);
        // The offsets line the number and the name up with the button, whose height is the base of
        // the row.
        names_[slot]->setY(ys[slot] + 31);
        for (engine::Node* node : std::initializer_list<engine::Node*>{buttons_[slot], numbers_[slot], names_[slot]}) {
            node->setVisible(slot < usableCount);
        }
    }
}

void SlotFrame::fill(int slot, const ListViewItem& content) {
    names_[slot]->setText(content.name);
    names_[slot]->fitWidth(nameWidth);

    ButtonSprite& button = *buttons_[slot];
    // The old icon goes before the check for a blank row, so an emptied slot loses it too.
    button.removeAllChildren();
    if (!content.item) return;
    ExSprite* icon =
        addSprite(button, iconFrame(*content.item), {button.getWidth() / 2 - 1, button.getHeight() / 2 + 1});
    icon->setAnchorPoint(anchor::centre);
    icon->setScale(figureScale);
}

int SlotFrame::slotOf(const ButtonSprite& button) const {
    // Finds the button by its address, so it must be one of this frame's own.
    return indexOfButton(buttons_, &button);
}
