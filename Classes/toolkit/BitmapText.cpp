/*
 * Wraps a bitmap-font label as the child of a node that carries the position; text, anchor and
 * draw order are passed on to the label.
 */
#include "Classes/toolkit/BitmapText.h"

#include "engine/text/Label.h"

BitmapText::BitmapText(float x, float y, const std::string& fontFile, const std::string& text) {
    const auto made = engine::make<engine::BitmapLabel>(text, "fonts/" + fontFile);
    label = made;
    label->setTag(0);
    // As a child the label is held by the node, so the raw pointer stays usable after `made` is
    // gone.
    Node::addChild(label);
    Node::setPosition(x, y);
    Node::setContentSize(label->getContentSize());
}

void BitmapText::setText(const std::string& text) {
    label->setString(text);
}

std::string BitmapText::getText() const {
    return label->getString();
}

void BitmapText::setAnchorPoint(engine::Vec2 anchor) {
    label->setAnchorPoint(anchor);
}

void BitmapText::setGlobalZOrder(float z) {
    label->setGlobalZOrder(z);
}
