#pragma once

#include <array>

#include "Classes/home/HomePart.h"
#include "Classes/rules/Stats.h"

/// The character page's table of mastery: the level and points, and each level's effect, starred once it is earned.
class MasteryView : public HomePart {
public:
    MasteryView(MenuScene& scene, engine::Node& page);

    void setVisible(bool visible) { statusPanel2->setVisible(visible); }
    void show(const Player& chara);

private:
    ExSprite* statusPanel2;
    ExSprite* star1;  ///< beside "Master"
    Text* charaLevelText;
    Text* charaExpText;
    std::array<Text*, rules::masteredLevel> jukurenTexts_{};
    std::array<ExSprite*, rules::masteredLevel> levelStars_{};
};
