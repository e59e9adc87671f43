/*
 * Shows text through child labels of one node. `setText` makes a label if there are no children
 * and otherwise reuses what is there, while `setListText` discards the children and builds one
 * label for each line. `setText` also tags its labels, which is how `setOpacity` finds the one to
 * pass the opacity to. Colour is stored here as well, so labels made later get it too.
 */
#include "Classes/toolkit/Text.h"

#include <array>

#include "Classes/common/Utility.h"
#include "engine/text/Label.h"

namespace {

/// Marks the labels that follow the node's opacity.
constexpr int singleLabelTag = 0;

struct Typeface {
    const char* file;
    engine::Shadow shadow;
};

const Typeface& typefaceOf(FontType type) {
    static constexpr std::array<Typeface, 4> typefaces{{
        {"fonts/rounded-mplus-1p-medium.ttf", {{1.5f, -1.5f}, 1}},
        {"fonts/RobotoCondensed-Regular.ttf", {{2, -2}, 2}},
        {"fonts/RobotoSlab-Regular.ttf", {{1, -1}, 10}},
        {"fonts/Roboto-Medium.ttf", {{1.5f, -1.5f}, 1}},
    }};
    // The font types count from 1, so RobotoSlab, which is 3, reads entry 2. A value outside the
    // enum makes `at` throw.
    return typefaces.at(static_cast<std::size_t>(type) - 1);
}

}  // namespace

const char* fontFileOf(FontType type) {
    return typefaceOf(type).file;
}

Text::Text(float x, float y, int fontSize, const std::string& text, bool shadow, FontType fontType)
    : fontSize(fontSize), hasShadow(shadow), fontType(fontType) {
    Node::setPosition(x, y);
    setType(nodeType);
    // Empty text makes no label yet, so `getLabel` gives null and `getText` an empty string.
    if (!text.empty()) setText(text);
}

void Text::setText(const std::string& text) {
    if (getChildren().empty()) addSingleLabel();
    for (engine::Label* label : labels()) {
        label->setString(text);
        label->setOpacity(getOpacity());
        label->setTag(singleLabelTag);
        // The node takes on the label's size, so its own measures follow the text.
        Node::setContentSize(label->getContentSize());
    }
}

void Text::setText(const std::string& text, int lineHeight) {
    if (getChildren().empty()) addSingleLabel();
    // The line height is set before the text, so that the size `setText` copies to the node
    // already reflects it.
    for (engine::Label* label : labels()) label->setLineHeight(static_cast<float>(lineHeight));
    setText(text);
}

std::string Text::getText() const {
    const engine::Label* label = getLabel();
    return label ? label->getString() : "";
}

void Text::setListText(const std::string& text, int lineHeight) {
    removeAllChildren();
    int y = 0;
    for (const std::string& line : splitString(text, "\n")) {
        engine::Label* label = addLabel(line);
        label->setAnchorPoint(getAnchorPoint());
        label->setPositionY(static_cast<float>(y));
        // With a line height of 30, three lines lie at 0, -30 and -60.
        y -= lineHeight;
    }
}

void Text::setListText(const std::string& text, int lineHeight, float width) {
    setListText(text, lineHeight);
    for (engine::Label* line : labels()) {
        const float lineWidth = line->getContentSize().width;
        if (lineWidth > width) line->setScale(width / lineWidth);
    }
}

void Text::fitWidth(float width) {
    // The scale is set in both cases, so a shorter text undoes an earlier shrinking.
    setScale(getWidth() > width ? width / getWidth() : 1);
}

void Text::setColor(engine::Color color) {
    textColor = color;
    for (engine::Label* label : labels()) label->setColor(color);
}

void Text::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    if (Node* label = getChildByTag(singleLabelTag)) label->setOpacity(opacity);
}

engine::Label* Text::getLabel() const {
    // The cast gives null if the first child is not a label.
    return getChildren().empty() ? nullptr : dynamic_cast<engine::Label*>(getChildren().front().get());
}

std::vector<engine::Label*> Text::labels() const {
    return childrenOfKind<engine::Label>(*this);
}

engine::Label* Text::addLabel(const std::string& text) {
    const auto label = engine::make<engine::Label>(text, fontFileOf(fontType), static_cast<float>(fontSize));
    label->setColor(textColor);
    // As a child the label is held by the node, so the pointer stays good after the local
    // reference ends.
    addChild(label);
    return label;
}

void Text::addSingleLabel() {
    engine::Label* label = addLabel("");
    if (hasShadow) label->setShadow(typefaceOf(fontType).shadow);
}
