#include "Classes/toolkit/BitmapText.h"

#include "engine/text/Label.h"

BitmapText::BitmapText(float x, float y, const std::string& fontFile, const std::string& text) {
    const auto label = engine::make<engine::BitmapLabel>(text, "fonts/" + fontFile);
    label->setTag(0);
    label_ = label;
    Node::addChild(label);
    Node::setPosition(x, y);
    Node::setContentSize(label->getContentSize());
}

void BitmapText::setText(const std::string& text) {
    label_->setString(text);
}

std::string BitmapText::getText() const {
    return label_->getString();
}

void BitmapText::setAnchorPoint(engine::Vec2 anchor) {
    label_->setAnchorPoint(anchor);
}

void BitmapText::setGlobalZOrder(float z) {
    label_->setGlobalZOrder(z);
}
