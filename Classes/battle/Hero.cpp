/*
 * Draws, poses and moves the player's fighter. The figure and its shadow are separate sprites, so
 * a sideways move has to be given to both, while a rise off the ground concerns the figure alone.
 * Health and BP are not copied: they are read through a reference to the party's player, which
 * must outlive this object.
 */
#include "Classes/battle/Hero.h"

#include "Classes/battle/Effects.h"
#include "Classes/common/Animations.h"

namespace battle {
namespace {

using namespace engine::act;

constexpr Vec2 shadowOffset{14, -7};
constexpr int cheeringTile = 12;

}  // namespace

ExSprite* addShadow(const Canvas& canvas, Vec2 position) {
    ExSprite* shadow = canvas.sprite("kage", position, 4);
    shadow->setOpacity(shadowOpacity);
    shadow->setGlobalZOrder(sceneryPlane);
    return shadow;
}

// The shadow is placed from the figure's position, so the figure must be declared ahead of it in
// the class. With the figure at x = 954, the shadow starts at 968.
Hero::Hero(Canvas canvas, const Party& party)
    : Combatant(canvas, {850, 333}, rules::Sufferer::Hero),
      player_(*party.player),
      playerSprite_(canvas.figure("p" + std::to_string(toInt(party.info->playerId)), {954, groundY}, 5, figureScale)),
      playerKage_(addShadow(canvas, position() + shadowOffset)) {
    playerSprite_->animate(animStance);
    frame.setLevel(party.info->level);
    frame.setName(player_.name);
    refreshFrame();
}

// Defeat is tested first, so that a return to idle after a throw or a blow cannot stand a fallen
// hero up again.
void Hero::taiki() {
    if (player_.nowHp <= 0) {
        playerSprite_->animate(animDown);
    } else {
        playerSprite_->animate(inPinch() || jotai() != Jotai::None ? animTaikiWeak : animTaiki);
    }
}

void Hero::flinch() {
    playerSprite_->animate(animDamage);
}

// The height is taken before scaling: 80 at a scale of 2 puts the chest 80 above the feet.
float Hero::chestY() const {
    return playerSprite_->getY() + playerSprite_->getHeight() * figureScale / 2;
}

// If 60 is free to the right of the hero and the buddy is 100 wide, figure and shadow both shift
// 40 to the left.
void Hero::makeRoomBeside(float width) {
    const float overhang = playerSprite_->worldBounds().maxX() + width - screenWidth;
    if (overhang <= 0) return;
    playerSprite_->setX(playerSprite_->getX() - overhang);
    playerKage_->setX(playerKage_->getX() - overhang);
}

// Starts from the screen's right edge whatever x the hero had, and so ends 210 to the left of that
// edge.
void Hero::walkIn(float seconds) {
    constexpr float distance = 210;
    playerSprite_->animate(animWalk);
    playerSprite_->setX(screenWidth);
    playerKage_->setX(screenWidth + shadowOffset.x);
    playerSprite_->runAction(moveBy(seconds, {-distance, 0}));
    playerKage_->runAction(moveBy(seconds, {-distance, 0}));
}

void Hero::hop() {
    playerSprite_->runAction(jumpBy(0.6f, {}, 15));
}

// The shadow slides the same 40 in the same time but without the arc, which keeps it on the ground
// below the figure.
void Hero::stagger() {
    playerSprite_->runAction(jumpBy(0.5f, {40, 0}, 10));
    playerKage_->runAction(moveBy(0.5f, {40, 0}));
}

void Hero::celebrateLevelUp() {
    playerSprite_->stopAnimation(cheeringTile);
    riseAndFade(canvas_.captionAbove("levelup", *playerSprite_, {0, 7}, 5), 20, 1, 0.5f);

    AnimatedSprite* glow = playOnce(canvas_, {"effect24", 4, 2.5f, 73, 1.8f}, {});
    // The glow is made before it is placed, as its own height counts: a figure 100 high and a glow
    // 60 high give 50 - 30 + 35 = 55 above the feet.
    const float y = playerSprite_->getHeight() / 2 - glow->getHeight() / 2 + 35;
    glow->setPosition(position() + Vec2{playerSprite_->getWidth() / 2 * figureScale - 13, y});
    addParticles(canvas_, "up.plist", glow->getPosition(), 3);
}

void Hero::lieDefeated(int z) {
    playerSprite_->removeAllChildren();
    playerSprite_->animate(animDown);
    playerSprite_->setAnchorPoint(anchorFeet);
    playerSprite_->setPosition(screenCentre.x, 293);
    playerSprite_->setLocalZOrder(z);
}

void Hero::placeIcon(ExSprite& icon) const {
    icon.setPosition(-3, 37);
}

}  // namespace battle
