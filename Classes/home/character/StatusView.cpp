/*
 * Lays out a pair of texts for each stat, the value and its bonus, and fills both from two Stats
 * records. A table of member pointers ties each row's height to the field it shows, so the
 * constructor and show walk the same rows in the same order.
 */
#include "Classes/home/character/StatusView.h"

#include <algorithm>

#include "Classes/common/Utility.h"

using rules::Stats;

namespace {

struct StatRow {
    int Stats::*stat;
    float y;
};

// The row order is the order on screen, from the top down. statCount comes from StatIndex, so a
// new stat needs a row here too.
constexpr StatRow statRows[]{{&Stats::hp, 370},    {&Stats::bp, 297},    {&Stats::tikara, 224},
                             {&Stats::shubi, 151}, {&Stats::hayasa, 78}, {&Stats::un, 5}};

constexpr float statCentreX = 195;
constexpr float plusX = 222;
/// A bonus stands above its stat's line, and less so once the numbers have grown long.
constexpr float earlyPlusRise = 15;
constexpr float latePlusRise = 7;
constexpr int lastEarlyStage = 60;
constexpr float plusGap = 3;
constexpr TextStyle plusStyle{.size = 29, .color = {150, 255, 150}};

}  // namespace

StatusView::StatusView(MenuScene& scene, engine::Node& page)
    : HomePart(scene), statusPanel(addSprite(page, "status", {328, 112})) {
    // Stage 60 still gets the rise of 15, and stage 61 gets 7. It is read once, when the view is
    // built.
    const float plusRise = info.stage > lastEarlyStage ? latePlusRise : earlyPlusRise;
    for (std::size_t index = 0; index < statCount; ++index) {
        const StatRow& row = statRows[index];
        statTexts_[index] = addText(*statusPanel, {statCentreX, row.y}, captionStyle(43, anchor::bottomCentre));
        plusTexts_[index] = addText(*statusPanel, {plusX, row.y + plusRise}, plusStyle);
    }
}

void StatusView::show(const Stats& stats, const Stats& bonuses) {
    for (std::size_t index = 0; index < statCount; ++index) {
        const int bonus = bonuses.*statRows[index].stat;
        statTexts_[index]->setText(intToString(stats.*statRows[index].stat));
        // A bonus of zero or less leaves the text blank.
        plusTexts_[index]->setText(bonus > 0 ? "+" + intToString(bonus) : "");
        // The value is centred, so half its width lies right of statCentreX. A width of 40 gives
        // 195 + 20 + 3 = 218, and plusX wins at 222; a width of 80 gives 238, which pushes the
        // bonus clear of the digits.
        plusTexts_[index]->setX(std::max(plusX, statCentreX + statTexts_[index]->getWidth() / 2 + plusGap));
    }
}
