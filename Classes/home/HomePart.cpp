/*
 * Makes the nodes that the parts of the home scene are built from. The add methods position a node
 * and hang it under its parent, through place or, for text, directly, and return a plain pointer
 * for further changes. Timers and the input flag belong to the scene and are reached through
 * scene_.
 */
#include "Classes/home/HomePart.h"

#include "Classes/home/MenuScene.h"

using engine::Node;
using engine::Vec2;

namespace {

template <class Kind>
Kind* place(Kind* node, Node& parent, Vec2 position, int z) {
    node->setPosition(position);
    parent.addChild(node, z);
    return node;
}

}  // namespace

// The references bind to what the scene's pointers refer to now, so those must be set before a
// part is made.
HomePart::HomePart(MenuScene& scene)
    : scene_(scene), resourceUtil(scene.resourceUtil), baseData(*scene.baseData), info(*scene.info) {}

ExSprite* HomePart::addSprite(Node& parent, const std::string& frame, Vec2 position, int z) {
    return place(resourceUtil.getSprite(frame), parent, position, z);
}

ButtonSprite* HomePart::addButton(Node& parent, const std::string& frame, HomeTag tag, Vec2 position, int z,
                                  const std::string& disabledFrame) {
    ButtonSprite* button = disabledFrame.empty() ? resourceUtil.getButtonSprite(frame)
                                                 : resourceUtil.getButtonSprite(frame, disabledFrame);
    button->setTag(toInt(tag));
    button->registerTouchArea();
    return place(button, parent, position, z);
}

Text* HomePart::addText(Node& parent, Vec2 position, const TextStyle& style, const std::string& text) {
    Text* label = resourceUtil.getText(position.x, position.y, style.size, text, style.shadow, style.font);
    label->setAnchorPoint(style.anchor);
    label->setColor(style.color);
    parent.addChild(label, style.z);
    return label;
}

AnimatedSprite* HomePart::addFigure(Node& parent, const std::string& strip, Vec2 position, float scale, int z) {
    AnimatedSprite* figure = resourceUtil.getFigure(strip);
    figure->setScale(scale);
    return place(figure, parent, position, z);
}

ExSprite* HomePart::addShadow(Node& figure, std::uint8_t opacity, Vec2 anchor) {
    ExSprite* shadow = addSprite(figure, "kage", {}, 10);
    shadow->setOpacity(opacity);
    shadow->setAnchorPoint(anchor);
    // A child takes on its parent's scale: under a figure at 2.7 the shadow gets about 0.37 and
    // comes out at its own size. The figure's scale must be set before this, and must not be zero.
    shadow->setScale(1 / figure.getScale());
    shadow->setGlobalZOrder(sceneryDepth);
    return shadow;
}

Node* HomePart::addGroup(Node& parent, int z) {
    // The temporary reference lives until place has returned, and by then the node hangs under its
    // parent.
    return place(engine::make<Node>().get(), parent, {}, z);
}

void HomePart::after(float seconds, std::function<void()> callback) {
    scene_.after(seconds, std::move(callback));
}

void HomePart::holdInputFor(float seconds) {
    // MenuScene::onClick drops every click while this is set.
    scene_.inputBusy = true;
    after(seconds, [this] { scene_.inputBusy = false; });
}

std::string characterStrip(CharacterId id) {
    // The character with number 3 has the strip "p3".
    return "p" + std::to_string(toInt(id));
}
