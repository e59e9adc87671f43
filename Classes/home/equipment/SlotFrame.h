#pragma once

#include <vector>

#include "Classes/home/HomePart.h"
#include "Classes/home/list/ListViewItem.h"

/// One of the equipment page's two frames, with its five slots.
class SlotFrame : public HomePart {
public:
    /// The first slot's button gets `firstTag`, and the others `tag`.
    SlotFrame(MenuScene& scene, engine::Node& page, const std::string& frame, HomeTag firstTag, HomeTag tag);

    void setX(float x) { frame_->setX(x); }
    void setTouchable(bool touchable) { setButtonsTouchable(*frame_, touchable); }
    /// The list panel would cut the names off.
    void setNamesVisible(bool visible) { nameColumn_->setVisible(visible); }

    /// Spreads the usable slots over the frame, and hides the rest.
    void layOut(int usableCount);
    /// Shows what a slot holds. A blank row empties it.
    void fill(int slot, const ListViewItem& content);

    int slotOf(const ButtonSprite& button) const;

private:
    ExSprite* frame_;
    engine::Node* nameColumn_;
    std::vector<ButtonSprite*> buttons_;
    std::vector<Text*> numbers_;
    std::vector<Text*> names_;
};
