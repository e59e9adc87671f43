/*
 * Everything is timed from start on one layer: the town picture fades in, the party walks in from
 * second 1 to 4 and jumps at 4.3, and the rockets and letters are set going at 5. The figures are
 * kept as bare pointers with the maiden in front, and paradeTop relies on that order to leave her
 * out. They live on the layer, so end has to be called once it goes, before the show is used
 * again.
 */
#include "Classes/home/story/help/EndingShow.h"

#include <span>
#include <utility>

#include "Classes/common/Random.h"
#include "Classes/common/Screen.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/story/EventStage.h"
#include "Classes/home/town/TownPage.h"
#include "Classes/toolkit/Celebration.h"
#include "engine/actions/Actions.h"

using namespace engine::act;
using engine::Node;
using engine::Vec2;

namespace {

/// The stage goes under the veil, which dims it; the party marches over it.
enum Layer { stageLayer = -1, shadowLayer = 1, paradeLayer, fireworkLayer = 110, letterLayer = 120 };

/// As long as the veil takes to darken.
constexpr float stageFadeSeconds = 1;

struct Marcher {
    CharacterId id;
    Vec2 place;
    bool fromLeft;
};

/// Along the street in front of the lower houses, a step apart so that no one hides another's face, with a gap for
/// the maiden.
constexpr Marcher marchers[] = {
    {CharacterId::Lord, {505, 92}, false},     {CharacterId::Swordsman, {600, 90}, false},
    {CharacterId::Hunter, {410, 90}, true},    {CharacterId::Mercenary, {315, 86}, true},
    {CharacterId::Summoner, {695, 86}, false}, {CharacterId::Beastmaster, {885, 80}, false},
    {CharacterId::Emperor, {220, 80}, true},   {CharacterId::Maid, {980, 74}, false},
    {CharacterId::Witch, {125, 74}, true},
};
// The same for everyone however long the way, so that the line is complete at one moment: the
// Hunter covers 550 from -140 to 410, the Witch only 265.
constexpr float marchSeconds = 3;
constexpr int rocketCount = 12;

// At 2000 a second the 100 particles are out within 0.05 seconds, which makes a bang and not a
// fountain. Removal after 4.5 seconds leaves them time to live out their 3.
constexpr Burst firework{.image = "kira2.png",
                         .capacity = 100,
                         .emissionRate = 2000,
                         .life = 3,
                         .startSize = 45,
                         .endSize = 35,
                         .gravity = -200,
                         .speed = 140,
                         .endSpin = 360,
                         .zOrder = fireworkLayer,
                         .removeAfter = 4.5f};

void jumpForJoy(Node& layer, AnimatedSprite* figure) {
    // The extra 0.3 seconds let the walk end first, so that the two movements and animations don't
    // overlap. The jump has no sideways part, and the figure lands where it stood.
    layer.after(marchSeconds + 0.3f, [figure] {
        figure->animate(animJump);
        figure->runAction(jumpBy(0.75f, {}, 55));
    });
}

Vec2 randomPointInSky() {
    // A draw of 0 gives x = 113.6, and one of 0.5 gives 568.
    const float x = randomHundredths() * 908.8f + 113.6f;
    return {x, randomHundredths() * screenHeight * 0.7f + 242};
}

}  // namespace

void EndingShow::start(Node& layer, AnimatedSprite& maiden) {
    setStage(layer);
    paraders_ = {&maiden};
    layer.after(1, [this, &layer, &maiden] { parade(layer, maiden); });
    layer.after(5, [this, &layer] { fireworks(layer); });
}

void EndingShow::setStage(Node& layer) {
    // This may run ahead of start, whose own call then finds the flag set and adds no second
    // picture. Only end clears it.
    if (std::exchange(staged_, true)) return;
    ExSprite* streets = addSprite(layer, backdropFrame(baseData.town()), {}, stageLayer);
    // Lines the picture's upper edge up with the top of the screen, whatever its height.
    streets->setY(screenHeight - streets->getHeight());
    ExSprite* ground = addSprite(layer, "backUnder", {}, stageLayer);
    for (ExSprite* picture : {streets, ground}) {
        picture->setOpacity(0);
        picture->runAction(fadeIn(stageFadeSeconds));
    }
}

std::optional<float> EndingShow::paradeTop() const {
    // The maiden is alone in the list until parade runs, a second after start. From then on the
    // result follows the figures, and rises while they jump.
    if (paraders_.size() < 2) return std::nullopt;
    float top = 0;
    // The maiden is the first, and speaks.
    for (const AnimatedSprite* figure : std::span(paraders_).subspan(1))
        top = std::max(top, figure->worldBounds().maxY());
    return top;
}

void EndingShow::parade(Node& layer, AnimatedSprite& maiden) {
    for (const Marcher& marcher : marchers) {
        const Vec2 start{marcher.fromLeft ? -140.f : 1236.f, marcher.place.y};
        AnimatedSprite* figure = addFigure(layer, characterStrip(marcher.id), start, 2.5f, paradeLayer);
        figure->setFlippedX(marcher.fromLeft);
        figure->animate(animHomeWalkIn);
        figure->runAction(moveTo(marchSeconds, marcher.place));
        jumpForJoy(layer, figure);
        paraders_.push_back(figure);

        // Not the figure's child, so that it stays on the ground for the jump.
        ExSprite* shadow = addSprite(layer, "kage", start, shadowLayer);
        shadow->setAnchorPoint(EventStage::usualShadow);
        shadow->setOpacity(0);
        // The same time and target as the figure's walk, so that the shadow keeps under it all the
        // way.
        shadow->runAction(spawn(fadeTo(0.5f, Actor::shadowOpacity), moveTo(marchSeconds, marcher.place)));
    }
    maiden.animate(animHomeWalkIn);
    // She walks from wherever she is to the gap between the Summoner at 695 and the Beastmaster at
    // 885, and arrives with the others.
    maiden.runAction(moveTo(marchSeconds, maidensPlace));
    jumpForJoy(layer, &maiden);
}

void EndingShow::fireworks(Node& layer) {
    for (int rocket = 0; rocket < rocketCount; ++rocket) {
        // The first rocket goes up after 0.4 seconds and the twelfth after 0.4 + 0.36 * 11 = 4.36,
        // while the letters start on their own delay of 0.1.
        layer.after(0.4f + 0.36f * static_cast<float>(rocket), [this, &layer] {
            resourceUtil.playSound(scene_.audio.soundHanabi);
            showBurst(layer, randomPointInSky(), firework);
        });
    }
    showClearLetters(resourceUtil, layer, {.zOrder = letterLayer, .sink = 0, .firstDelay = 0.1f, .hold = 6});
}
