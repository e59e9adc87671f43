/*
 * Builds the nodes of the battle screen and the small motions they share. Each maker asks the
 * resource manager for a node, and `add` then sets its position and hangs it on the canvas's
 * parent, so coordinates are relative to that parent. The free functions below work on nodes that
 * exist already: some start actions on them, and `sinkAway` only returns an action for the caller
 * to run.
 */
#include "Classes/battle/Canvas.h"

namespace battle {

using namespace engine::act;

ExSprite* Canvas::sprite(const std::string& frame, Vec2 position, int z, float scale) const {
    ExSprite* sprite = add(util_->getSprite(frame), position, z);
    sprite->setScale(scale);
    return sprite;
}

ExSprite* Canvas::centredSprite(const std::string& frame, float y, int z) const {
    // Fetched before it is placed, since the x depends on the width of the picture.
    ExSprite* sprite = util_->getSprite(frame);
    return add(sprite, {screenCentre.x - sprite->getWidth() / 2, y}, z);
}

ExSprite* Canvas::rightAlignedSprite(const std::string& frame, float margin, float y, int z) const {
    ExSprite* sprite = util_->getSprite(frame);
    return add(sprite, {screenWidth - sprite->getWidth() - margin, y}, z);
}

ExSprite* Canvas::captionAbove(const std::string& frame, const ExSprite& figure, Vec2 margin, int z) const {
    // Added at height 0 first, because its own height is part of the sum below. A figure at 100
    // that is 200 high, a caption 40 high and a margin of 10 put it at 350.
    ExSprite* caption = rightAlignedSprite(frame, margin.x, 0, z);
    caption->setY(figure.getY() + figure.getHeight() + caption->getHeight() + margin.y);
    return caption;
}

AnimatedSprite* Canvas::figure(const std::string& strip, Vec2 position, int z, float scale) const {
    AnimatedSprite* figure = add(util_->getFigure(strip), position, z);
    figure->setScale(scale);
    return figure;
}

Text* Canvas::text(const std::string& words, Vec2 position, int z, int size, FontType font, bool shadow) const {
    return add(util_->getText(0, 0, size, words, shadow, font), position, z);
}

BitmapText* Canvas::number(const std::string& digits, const char* font, Vec2 position, int z, float scale) const {
    BitmapText* label = add(util_->getBitmapText(0, 0, font, digits), position, z);
    label->setScale(scale);
    return label;
}

Rectangle* Canvas::veil(std::uint8_t opacity, int z) const {
    Rectangle* veil = add(util_->getScreenCover(), {}, z);
    veil->setOpacity(opacity);
    return veil;
}

Rectangle* addGaugeFill(const Canvas& frame, engine::Rect area, engine::Color color) {
    // The area is measured from the frame, whose child the bar becomes, so the bar moves along
    // with it.
    Rectangle* fill = frame.add(frame.util().getRectangle(0, 0, area.width, area.height), {area.x, area.y}, 0);
    fill->setColor(color);
    fill->setOpacity(204);
    return fill;
}

void riseAndFade(engine::Node* caption, float height, float seconds, float hold) {
    // The caption removes itself after `seconds + hold + 0.2`, so it can't be used for a node that
    // should remain.
    caption->runAction(sequence(moveBy(seconds, {0, height}), wait(hold), fadeOut(0.2f), removeSelf()));
}

void beckon(engine::Node* node, float height) {
    // Without this a second call would run two endless loops at once. It also ends whatever else
    // the node was doing. One round takes 1.2 + 0.7 = 1.9 seconds.
    node->stopAllActions();
    node->runAction(repeatForever(sequence(wait(1.2f), jumpBy(0.7f, {}, height))));
}

engine::ActionPtr sinkAway(float seconds, float easeRate) {
    // Only the movement is eased; the fade runs evenly over the same time. Nothing is removed at
    // the end, so a caller that wants the node gone must add that itself.
    return spawn(eased(ease::in(easeRate), moveBy(seconds, {-100, -100})), fadeOut(seconds));
}

Text* addForfeitWarning(const Canvas& panel, Vec2 position) {
    return panel.text("You won't get the items or SP acquired.", position, 30, fontSizeStatus, FontType::RobotoMedium);
}

}  // namespace battle
