#include "Classes/home/story/PrizeReveal.h"

#include "Classes/common/Constants.h"
#include "Classes/common/Screen.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/dialogs/ModalBoxes.h"
#include "Classes/rules/Arenas.h"
#include "Classes/toolkit/Celebration.h"
#include "engine/actions/Actions.h"

using namespace engine::act;

namespace {

constexpr float secondsPerPrize = 3;
constexpr float fadeSeconds = 0.5f;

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
    engine::Node* layer = addGroup(scene_.boxes->veilNode());
    // The veil alone would leave the words tangled with the arena's list of prizes.
    Rectangle* band = resourceUtil.getRectangle(0, 180, screenWidth, 280);
    band->setOpacity(0);
    band->runAction(fadeTo(fadeSeconds, 215));
    layer->addChild(band);

    // The last prize is the one for the new record, and each before it took one win fewer.
    int wins = rules::arenaRecord(info, baseData.town()) - static_cast<int>(prizes.size());
    float delay = 0.1f;
    for (const std::shared_ptr<Item>& prize : prizes) {
        after(delay, [this, layer, prize, wins = ++wins] { reveal(*layer, *prize, wins); });
        delay += secondsPerPrize;
    }
    after(delay, [this, layer] {
        layer->removeFromParent();
        scene_.boxes->close();
    });
}

void PrizeReveal::reveal(engine::Node& parent, const Item& prize, int wins) {
    constexpr TextStyle style = captionStyle(37);
    engine::Node* card = addGroup(parent, sparkle.zOrder + 1);
    addSprite(*card, itemFrameName(prize.kind, prize.num), {389, 289})->setScale(figureScale);
    addText(*card, {440, 387}, style, "You beat " + std::to_string(wins) + " people.");
    addText(*card, {467, 293}, style, prize.name);
    addText(*card, {480, 200}, style, "Get!");

    for (engine::Node* part : card->getChildren()) {
        part->setOpacity(0);
        part->runAction(fadeIn(fadeSeconds));
    }
    card->runAction(sequence(wait(secondsPerPrize), removeSelf()));
    showBurst(parent, {533, 320}, sparkle);
}
