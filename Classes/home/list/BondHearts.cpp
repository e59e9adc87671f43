/*
 * Draws a heart for every two levels and a half one for an odd last level: level 3 gives a whole
 * heart at 0 and a half at 30. Level 0 just clears the anchor.
 */
#include "Classes/home/list/BondHearts.h"

#include "Classes/toolkit/ExSprite.h"

void showBondHearts(engine::Node& anchor, int level) {
    constexpr float halfHeartWidth = 15;
    anchor.removeAllChildren();
    for (int half = 0; half < level; half += 2) {
        const auto heart = engine::make<ExSprite>(half + 1 == level ? "heart1.png" : "heart.png");
        heart->setX(halfHeartWidth * static_cast<float>(half));
        heart->setScale(0.85f);
        anchor.addChild(heart);
    }
}
