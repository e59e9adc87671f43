#include "Classes/home/story/PrizeReveal.h"

#include "Classes/common/Constants.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/dialogs/ModalBoxes.h"
#include "Classes/rules/Arenas.h"
#include "Classes/toolkit/Celebration.h"
#include "engine/actions/Actions.h"

using namespace engine::act;

namespace {

constexpr float secondsPerPrize = 3;

constexpr Burst sparkle{.capacity = 400,
                        .duration = 0.07f,
                        .emissionRate = 300,
                        .life = 3,
                        .startSize = 60,
                        .gravity = -100,
                        .speed = 120,
                        .endSpin = 270,
                        .removeAfter = secondsPerPrize};

}  // namespace

void PrizeReveal::start(const RecordList<Item>& prizes) {
    // The last prize is the one for the new record, and each before it took one win fewer.
    int wins = rules::arenaRecord(info, baseData.town()) - static_cast<int>(prizes.size());
    float delay = 0.1f;
    for (const std::shared_ptr<Item>& prize : prizes) {
        after(delay, [this, prize, wins = ++wins] { reveal(*prize, wins); });
        delay += secondsPerPrize;
    }
    after(delay, [this] { scene_.boxes->close(); });
}

void PrizeReveal::reveal(const Item& prize, int wins) {
    constexpr TextStyle style = captionStyle(37);
    engine::Node* card = addGroup(scene_.boxes->veilNode(), 1);
    addSprite(*card, itemFrameName(prize.kind, prize.num), {389, 289})->setScale(figureScale);
    addText(*card, {440, 387}, style, "You beat " + std::to_string(wins) + " people.");
    addText(*card, {467, 293}, style, prize.name);
    addText(*card, {480, 200}, style, "Get!");

    for (engine::Node* part : card->getChildren()) {
        part->setOpacity(0);
        part->runAction(fadeIn(0.5f));
    }
    after(secondsPerPrize, [card] { card->removeFromParent(); });
    showBurst(scene_, {533, 320}, sparkle);
}
