/*
 * Builds two self-running effects from engine actions: a particle burst that removes itself, and a
 * row of letters that hop in and fade out. The letters stay in the scene at zero opacity, and the
 * caller gets pointers to them.
 */
#include "Classes/toolkit/Celebration.h"

#include <array>

#include "Classes/common/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine::act;

namespace {

struct Letter {
    const char* frame;
    float offset;  ///< from the middle of the screen
};

constexpr std::array<Letter, 5> clearWord{{{"c", -327}, {"l", -180}, {"e", -27}, {"a", 128}, {"r", 285}}};

}  // namespace

void showBurst(engine::Node& parent, engine::Vec2 position, const Burst& burst) {
    // By default 170 specks a second for 0.05 s makes about 8, well below the capacity of 30.
    const auto system = engine::make<engine::ParticleSystem>(engine::ParticleConfig{
        .capacity = burst.capacity,
        .texture = burst.image,
        .duration = burst.duration,
        .rate = burst.emissionRate,
        .life = {burst.life},
        .startSize = {burst.startSize},
        .endSize = {burst.endSize},
        .gravity = {0, burst.gravity},
        .speed = {burst.speed, burst.speed},
        .angle = {90, 180},
        .endSpin = {burst.endSpin},
        .startColor = {burst.red, burst.green, burst.blue, 1},
        .endColor = {burst.red, burst.green, burst.blue, 0},
    });
    system->setPosition(position);
    parent.addChild(system, burst.zOrder);
    system->runAction(sequence(wait(burst.removeAfter), removeSelf()));
}

std::vector<ExSprite*> showClearLetters(ResourceUtil& util, engine::Node& scene, const ClearLetters& style) {
    std::vector<ExSprite*> letters;
    for (const auto& [frame, offset] : clearWord) {
        ExSprite* letter = util.getSprite(frame);
        // Sprites are anchored at the lower left, so half the width is taken off to centre the
        // letter on its offset.
        letter->setPosition(screenCentre +
                            engine::Vec2{offset - letter->getWidth() / 2, -letter->getHeight() * style.sink});
        letter->setScale(1.3f);
        letter->setOpacity(0);
        scene.addChild(letter, style.zOrder);

        // The count of letters already placed sets the delay: with a first delay of 0.5 s they
        // start at 0.5, 0.6 and so on to 0.9.
        const float delay = style.firstDelay + 0.1f * static_cast<float>(letters.size());
        // The jump outlasts the fade-in, so `hold` counts from 0.5 s after the start.
        letter->runAction(
            sequence(wait(delay), spawn(fadeIn(0.2f), jumpBy(0.5f, {}, 50)), wait(style.hold), fadeOut(0.2f)));
        letters.push_back(letter);
    }
    return letters;
}
