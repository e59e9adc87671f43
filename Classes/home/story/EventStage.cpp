/*
 * Builds the hall that an event is played in and keeps track of who stands there. Figures share
 * one floor, sorted by depth, with the backdrop behind them and the sign, balloons and notices in
 * front. The dialogue asks for the figures in view to keep its text off their heads. The hall must
 * be added before anyone is put in it, while magic hangs on the scene itself and is not removed
 * with the hall.
 */
#include "Classes/home/story/EventStage.h"

#include "Classes/common/Screen.h"
#include "Classes/home/MenuScene.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine::act;
using engine::Node;
using engine::Vec2;

namespace {

constexpr int stageLayer = 21;
constexpr int magicLayer = 100;
/// Magic shines through the white-out.
constexpr float magicDepth = 10;

/// At the scale of the others she would hide the witch, whose heels she keeps to.
constexpr float catScale = 2;

enum Layer { backdropLayer, castLayer, frontLayer };

/// Whoever stands lower on the screen is nearer.
void sortByDepth(const Node& floor) {
    for (Node* figure : floor.getChildren()) {
        // Minus the height: a figure at y 32 gets -32 and covers one at 94, which gets -94.
        // Fractions are cut off.
        const int z = -static_cast<int>(figure->getPositionY());
        if (z != figure->getLocalZOrder()) figure->setLocalZOrder(z);
    }
}

}  // namespace

ExSprite* EventStage::addHall(const char* backdrop, const char* sign) {
    castle = addGroup(scene_, stageLayer);
    floor_ = addGroup(*castle, castLayer);
    // Has to be repeated because figures walk. The timer belongs to the floor and holds its own
    // pointer, so it does not depend on the member that `strike` clears.
    floor_->schedule(0, [floor = floor_](float) { sortByDepth(*floor); });
    sign_ = addSprite(*castle, sign, {55, 510}, frontLayer);

    ExSprite* picture = addSprite(*castle, backdrop, screenCentre, backdropLayer);
    picture->setAnchorPoint(anchor::centre);
    return picture;
}

void EventStage::strike() {
    // The floor, sign, figures, balloons and notices hang below this node and go with it. The
    // pointers are then cleared, so that `figuresInView` and `obstacles` find nothing.
    castle->removeFromParent();
    castle = floor_ = nullptr;
    sign_ = nullptr;
    cast = {};
}

Actor EventStage::addActor(const std::string& strip, Vec2 position, float scale) {
    AnimatedSprite* figure = addFigure(*floor_, strip, position, scale);
    ExSprite* shadow = addShadow(*figure, Actor::shadowOpacity, usualShadow);
    // Just behind its figure: the layer of the pages' scenery is behind the hall.
    shadow->setGlobalZOrder(0);
    shadow->setLocalZOrder(-1);
    return {figure, shadow};
}

Actor EventStage::addGiant(const std::string& strip, Vec2 position, float scale) {
    const Actor giant = addActor(strip, position, scale);
    // The position now marks a point 23% across the frame, at its foot: 46 units in for a width of
    // 200.
    giant->setAnchorPoint({0.23f, 0});
    return giant;
}

Actor EventStage::addCat(Vec2 position) {
    return Actor(addFigure(*floor_, "otomo99", position, catScale), nullptr).tile(pose::catUpRight);
}

void EventStage::addInFront(Node& node) {
    castle->addChild(&node, frontLayer);
}

std::vector<const Node*> EventStage::figuresInView() const {
    std::vector<const Node*> found;
    if (!floor_) return found;
    for (const engine::Ref<Node>& figure : floor_->getChildren()) {
        // Those who have vanished stay on the stage, unseen.
        if (figure->isVisible() && figure->getOpacity() > 0) found.push_back(figure.get());
    }
    return found;
}

std::vector<Obstacle> EventStage::obstacles() const {
    std::vector<Obstacle> found;
    for (const Node* figure : figuresInView()) found.push_back(obstacleOf(*figure));
    if (sign_) found.push_back(obstacleOf(sign_->worldBounds()));
    return found;
}

void EventStage::showMagicBurst(Vec2 position, float scale, float seconds) {
    resourceUtil.playSound(scene_.audio.soundWarp);
    // Without the removal, each burst would remain a child of the scene.
    addMagic("majo.pu", position, scale)->runAction(sequence(wait(seconds), removeSelf()));
}

void EventStage::showMagicCircle() {
    resourceUtil.playSound(scene_.audio.soundMahojin);
    addMagic("majo2.pu", {550, 450}, 1.4f);

    Rectangle* flash = resourceUtil.getScreenCover();
    flash->setColor(engine::white);
    flash->setOpacity(0);
    // Fully white after 3.2 seconds. The event player's timers of 3.3 and 4.3 seconds rely on
    // this, so keep them longer.
    flash->runAction(sequence(wait(1.7f), fadeIn(1.5f)));
    scene_.addChild(flash, magicLayer);
}

Node* EventStage::addMagic(const char* script, Vec2 position, float scale) {
    const auto magic = engine::ParticleSystem::fromScript(script, "mp1.material");
    magic->setPosition(position);
    magic->setScale(scale);
    magic->setGlobalZOrder(magicDepth);
    scene_.addChild(magic, magicLayer);
    magic->start();
    return magic;
}
