#include "Classes/home/character/StatusView.h"

#include <algorithm>

#include "Classes/common/Utility.h"

using rules::Stats;

namespace {

struct StatRow {
    int Stats::*stat;
    float y;
    float lateDrop;  ///< how much lower the bonus stands late in the game
};

constexpr StatRow statRows[]{
    {&Stats::hp, 370, 24},    {&Stats::bp, 297, 24},   {&Stats::tikara, 224, 24},
    {&Stats::shubi, 151, 24}, {&Stats::hayasa, 78, 8}, {&Stats::un, 5, 8},
};

constexpr int lastEarlyStage = 60;
constexpr float statCentreX = 195;
constexpr float plusX = 222;
constexpr float plusRise = 15;
constexpr float plusGap = 3;
constexpr TextStyle plusStyle{.size = 29, .color = {150, 255, 150}};

}  // namespace

StatusView::StatusView(MenuScene& scene, engine::Node& page)
    : HomePart(scene), statusPanel(addSprite(page, "status", {328, 112})) {
    for (std::size_t index = 0; index < statCount; ++index) {
        const StatRow& row = statRows[index];
        const float drop = info.stage > lastEarlyStage ? row.lateDrop : 0;
        statTexts_[index] = addText(*statusPanel, {statCentreX, row.y}, captionStyle(43, anchor::bottomCentre));
        plusTexts_[index] = addText(*statusPanel, {plusX, row.y + plusRise - drop}, plusStyle);
    }
}

void StatusView::show(const Stats& stats, const Stats& bonuses) {
    for (std::size_t index = 0; index < statCount; ++index) {
        const int bonus = bonuses.*statRows[index].stat;
        statTexts_[index]->setText(intToString(stats.*statRows[index].stat));
        plusTexts_[index]->setText(bonus > 0 ? "+" + intToString(bonus) : "");
        plusTexts_[index]->setX(std::max(plusX, statCentreX + statTexts_[index]->getWidth() / 2 + plusGap));
    }
}
