/*
 * Builds the text and star nodes once, hidden or shown later as a group through their shared
 * parent sprite, and refills them from a character on each show. The nodes keep whatever they were
 * last given, so show must run again after the character's level, points or effects change. Rows
 * are indexed from 0, so row 0 stands for level 1.
 */
#include "Classes/home/character/MasteryView.h"

#include "Classes/common/Constants.h"
#include "Classes/common/Utility.h"
#include "Classes/rules/Mastery.h"

namespace {

// One height for each mastery row, top to bottom. The loops run to rules::masteredLevel, so that
// must not exceed the number of heights here or of effects in show.
constexpr float effectYs[]{316, 240, 165, 89, 13};
constexpr float effectWidth = 600;
constexpr engine::Vec2 firstStar{27, 310};
constexpr float starSpacing = 76;
constexpr float starScale = 1.4f;

std::string growthEffect(StatIndex stat) {
    return std::string(statusName[stat]) + " up";
}

std::string pointsLine(const Player& chara) {
    // A mastered character has no next goal, so the points give way to a word, set in from the
    // left for the star that show turns on at the same level.
    if (chara.level >= rules::masteredLevel) return "    Master";
    return "SP " + intToString(chara.exp) + " / " + intToString(rules::masteryPointsNeeded(chara.level));
}

}  // namespace

MasteryView::MasteryView(MenuScene& scene, engine::Node& page)
    : HomePart(scene),
      statusPanel2(addSprite(page, "status2", {328, 110})),
      star1(addSprite(*statusPanel2, "hosi", {339, 387})),
      charaLevelText(addText(*statusPanel2, {306, 380}, captionStyle(43))),
      charaExpText(addText(*statusPanel2, {363, 384}, captionStyle(37))) {
    star1->setScale(starScale);
    for (int index = 0; index < rules::masteredLevel; ++index) {
        jukurenTexts_[index] = addText(*statusPanel2, {180, effectYs[index]},
                                       {.size = 32, .font = FontType::RobotoCondensed, .shadow = true});
        levelStars_[index] =
            addSprite(*statusPanel2, "hosi", {firstStar.x, firstStar.y - starSpacing * static_cast<float>(index)});
        levelStars_[index]->setScale(starScale);
    }
}

void MasteryView::show(const Player& chara) {
    charaLevelText->setText(intToString(chara.level));
    charaExpText->setText(pointsLine(chara));
    star1->setVisible(chara.level >= rules::masteredLevel);

    const std::string effects[]{chara.lv1, growthEffect(chara.lv2), chara.lv3, growthEffect(chara.lv4),
                                "Lv 1 to Lv 4 effects apply to all characters"};
    for (int index = 0; index < rules::masteredLevel; ++index) {
        jukurenTexts_[index]->setText(effects[index]);
        jukurenTexts_[index]->fitWidth(effectWidth);
        // At level 2 the rows with index 0 and 1 get their star; at level 0 none does.
        levelStars_[index]->setVisible(index < chara.level);
    }
}
