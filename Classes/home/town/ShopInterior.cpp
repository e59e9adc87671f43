/*
 * Stages the inside of a shop. walkIn builds the room with clerk, desk and player and starts the
 * walk, standAtDesk ends it, walkOut sends the player back to the door, and hide clears the room.
 * shopClerk and townPlayer belong to the room, so the methods that use them may run only between
 * walkIn and hide.
 */
#include "Classes/home/town/ShopInterior.h"

#include "engine/actions/Actions.h"

using engine::Vec2;

namespace {

constexpr Vec2 doorway{188, 141};
constexpr Vec2 atDesk{128, 201};
constexpr int backTurnedTile = 19;
constexpr int pleasedTile = 3;
constexpr float balloonWidth = 250;

}  // namespace

ShopInterior::ShopInterior(MenuScene& scene, engine::Node& page)
    : HomePart(scene),
      room_(addGroup(page)),
      clerkBalloon(addSprite(page, "hukidashi", {8, 365})),
      balloonText(
          addText(*clerkBalloon, {133, 98},
                  {.size = 23, .font = FontType::RobotoSlab, .anchor = anchor::centre, .color = engine::black})) {
    hide();
}

void ShopInterior::walkIn(const std::string& clerk) {
    addSprite(*room_, "shopRoom", {0, 67})->setGlobalZOrder(sceneryDepth);
    addClerk(clerk);
    ExSprite* shopDesk = addSprite(*room_, "tsukue1", {33, 278});
    shopDesk->setScale(1.4f);
    shopDesk->setGlobalZOrder(sceneryDepth);
    addPlayer();
}

void ShopInterior::addClerk(const std::string& strip) {
    // The shadow goes on before the clerk is scaled, so that it grows too.
    shopClerk = addFigure(*room_, strip, {44, 287}, 1);
    addShadow(*shopClerk, 150, {0.1f, 0.25f});
    shopClerk->setScale(figureScale);
    shopClerk->setFlippedX(true);
    shopClerk->setGlobalZOrder(sceneryDepth);
    shopClerk->animate(animTenin);
}

void ShopInterior::addPlayer() {
    townPlayer = addFigure(*room_, characterStrip(info.playerId), doorway);
    addShadow(*townPlayer, 170, {-0.14f, 0.15f});
    townPlayer->stopAnimation(backTurnedTile);
    townPlayer->animate(animTownWalk);
    townPlayer->runAction(engine::act::moveTo(walkSeconds, atDesk));
}

void ShopInterior::standAtDesk() {
    townPlayer->stopAnimation(backTurnedTile);
    // Placed outright, so the player stands at the desk however far the walk has come.
    townPlayer->setPosition(atDesk);
}

void ShopInterior::walkOut() {
    townPlayer->setFlippedX(true);
    townPlayer->animate(animTownWalk2);
    townPlayer->runAction(engine::act::moveTo(walkSeconds, doorway));
}

// The balloon hangs on the page and not in the room, so it outlives the clearing and is only
// hidden.
void ShopInterior::hide() {
    room_->removeAllChildren();
    clerkBalloon->setVisible(false);
}

void ShopInterior::say(const std::string& text) {
    clerkBalloon->setVisible(true);
    balloonText->setText(text);
    // Fitted after the new text is set, as the width depends on it.
    balloonText->fitWidth(balloonWidth);
}

void ShopInterior::showPleasedClerk() {
    shopClerk->stopAnimation(pleasedTile);
    // The pleased tile holds for one second before the usual animation returns.
    shopClerk->after(1, [this] { shopClerk->animate(animTenin); });
}
