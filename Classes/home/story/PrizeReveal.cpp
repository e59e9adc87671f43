#include "Classes/home/story/PrizeReveal.h"

#include "Classes/common/Constants.h"
#include "Classes/common/Screen.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/arena/ArenaPage.h"
#include "Classes/home/dialogs/ModalBoxes.h"
#include "Classes/rules/Arenas.h"
#include "Classes/toolkit/Celebration.h"
#include "engine/actions/Actions.h"

using namespace engine::act;
using engine::Vec2;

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

// Where the words and the icon go on the card, from its lower-left corner: the wins in the top band, the icon in
// its well with the name beside it, and "Get!" in the bottom band.
constexpr Vec2 winsPlace{360, 316};
constexpr Vec2 iconPlace{96, 180};
constexpr Vec2 namePlace{186, 180};
constexpr Vec2 getPlace{360, 44};
constexpr float nameRoom = 500;
constexpr int textSize = 37;

}  // namespace

void PrizeReveal::start(const RecordList<Item>& prizes) {
    scene_.arenaPage->showBalloon(false);
    scene_.boxes->showVeil();
    engine::Node* layer = addGroup(scene_.boxes->veilNode());
    // One opaque card for the whole reveal, so that neither the clerk's balloon nor the arena's list of prizes shows
    // through the words.
    ExSprite* card = addSprite(*layer, "prizeCard", {}, sparkle.zOrder - 1);
    card->setPosition(screenCentre.x - card->getWidth() / 2, screenCentre.y - card->getHeight() / 2);
    card->setOpacity(0);
    card->runAction(fadeIn(fadeSeconds));

    // The last prize is the one for the new record, and each before it took one win fewer.
    int wins = rules::arenaRecord(info, baseData.town()) - static_cast<int>(prizes.size());
    float delay = 0.1f;
    for (const std::shared_ptr<Item>& prize : prizes) {
        after(delay, [this, card, prize, wins = ++wins] { reveal(*card, *prize, wins); });
        delay += secondsPerPrize;
    }
    after(delay, [this, layer] {
        layer->removeFromParent();
        scene_.boxes->close();
        scene_.arenaPage->showBalloon(true);
        scene_.tellUntoldFault();
    });
}

void PrizeReveal::reveal(ExSprite& card, const Item& prize, int wins) {
    engine::Node& layer = *card.getParent();
    const Vec2 corner = card.getPosition();
    engine::Node* content = addGroup(layer, sparkle.zOrder + 1);
    ExSprite* icon = addSprite(*content, itemFrameName(prize.kind, prize.num), corner + iconPlace);
    icon->setAnchorPoint(anchor::centre);
    icon->setScale(figureScale);
    addText(*content, corner + winsPlace, captionStyle(textSize, anchor::centre), winsLine(wins));
    addText(*content, corner + namePlace, captionStyle(textSize, anchor::middleLeft), prize.name)->fitWidth(nameRoom);
    addText(*content, corner + getPlace, captionStyle(textSize, anchor::centre), "Get!");

    for (engine::Node* part : content->getChildren()) {
        part->setOpacity(0);
        part->runAction(fadeIn(fadeSeconds));
    }
    content->runAction(sequence(wait(secondsPerPrize), removeSelf()));
    showBurst(layer, corner + iconPlace, sparkle);
}
