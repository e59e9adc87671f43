/*
 * Lays text out as characters with pen positions and draws each as a quad from the font. `layOut`
 * runs when the text or the line height changes, and its results serve drawing, `getCharacterX`
 * and the content size. `getLetter` makes a child node for a character on demand; the node draws
 * no glyph itself, but from then on its place, colour, opacity and visibility replace or modify
 * the label's own for that character. Without a font nothing is laid out or drawn.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

bool isControl(char32_t code) {
    return code < U' ';
}

// The no-break and ideographic spaces count as well. Blanks get no picture, kerning or letter, but
// those that aren't control characters still advance the pen.
bool isBlank(char32_t code) {
    return isControl(code) || code == U' ' || code == U'\u00A0' || code == U'\u3000';
}

/// Neither turned nor scaled, whichever way y runs.
bool keepsPixels(const Transform& transform) {
    return transform.xAxis == Vec2{1, 0} && transform.yAxis.x == 0 && std::abs(transform.yAxis.y) == 1;
}

// At 2 pixels a point, 3.3 becomes 6.6 pixels, rounds to 7 and comes back as 3.5.
Vec2 nearestPixel(Vec2 point, float pixelScale) {
    return {std::round(point.x * pixelScale) / pixelScale, std::round(point.y * pixelScale) / pixelScale};
}

}  // namespace

Label::Label(const std::string& text, const std::string& fontFile, float fontSize)
    : Label(text, loadTrueTypeFont(fontFile, fontSize)) {}

// The line height is read through `font_`, since the parameter has been moved from by then. This
// needs `font_` to be declared before `lineHeight_`.
Label::Label(const std::string& text, std::shared_ptr<Font> font)
    : font_(std::move(font)), lineHeight_(font_ ? font_->lineHeight() : 0) {
    setString(text);
}

BitmapLabel::BitmapLabel(const std::string& text, const std::string& fontFile)
    : Label(text, loadBitmapFont(fontFile)) {}

// The letters go before the texts are compared, so setting the same text still resets them, while
// the pens remain valid and are kept.
void Label::setString(const std::string& text) {
    for (Character& character : characters_) {
        if (const Ref<Node> letter = std::move(character.letter)) letter->removeFromParent();
    }
    if (text == text_) return;
    text_ = text;
    characters_.clear();
    for (const char32_t code : decodeUtf8(text_)) characters_.push_back({code});
    layOut();
}

void Label::setLineHeight(float height) {
    if (std::exchange(lineHeight_, height) != height) layOut();
}

void Label::layOut() {
    if (!font_) return;
    // A line feed at the very end opens another, empty line: "a\n" counts as two.
    const auto lineCount = characters_.empty() ? 0 : 1 + std::ranges::count(text_, '\n');
    Size size{0, static_cast<float>(lineCount) * lineHeight_};
    // y runs upwards, so the first baseline lies one ascent below the top. Two lines of 40 with an
    // ascent of 30 put the baselines at 50 and 10.
    Vec2 pen{0, size.height - font_->ascent()};
    // Starting as if after a line feed keeps the first character from being kerned.
    char32_t previous = U'\n';
    for (Character& character : characters_) {
        const char32_t code = character.code;
        if (!isBlank(previous) && !isBlank(code)) pen.x += font_->kerning(previous, code);
        // A new layout puts letters back on their pens, undoing any move made by the caller.
        if (character.letter) character.letter->setPosition(pen);
        character.pen = pen;
        // The pen was stored first, so a line feed itself sits at the end of the line it closes.
        if (code == U'\n') pen = {0, pen.y - lineHeight_};
        if (!isControl(code)) pen.x += font_->advance(code);
        size.width = std::max(size.width, pen.x);
        previous = code;
    }
    endX_ = pen.x;
    Node::setContentSize(size);
}

Node* Label::getLetter(int index) {
    if (index < 0 || index >= getStringLength()) return nullptr;
    Character& character = characters_[static_cast<std::size_t>(index)];
    if (!character.letter && !isBlank(character.code)) {
        character.letter = make<Node>();
        character.letter->setPosition(character.pen);
        character.letter->setColor(getColor());
        addChild(character.letter);
    }
    return character.letter;
}

float Label::getCharacterX(int index) const {
    // The index one past the last character gives the end of the text, so callers can ask for both
    // edges of any character.
    return index < getStringLength() ? characters_[static_cast<std::size_t>(std::max(index, 0))].pen.x : endX_;
}

void Label::setColor(Color color) {
    Node::setColor(color);
    for (const Character& character : characters_) {
        if (character.letter) character.letter->setColor(color);
    }
}

void Label::draw(DrawList& list, const Transform& transform) {
    if (!font_ || characters_.empty() || getOpacity() == 0) return;
    // The whole shadow goes first, as a shadow drawn character by character would fall on the
    // neighbour before it.
    if (shadow_) drawCharacters(list, transform, &*shadow_);
    drawCharacters(list, transform, nullptr);
}

void Label::drawCharacters(DrawList& list, const Transform& transform, const Shadow* asShadow) {
    const float pixelScale = director().pixelScale();
    const bool snaps = keepsPixels(transform);
    const auto snap = [&](Vec2 point) { return snaps ? nearestPixel(point, pixelScale) : point; };
    // Snapped apart, so that the spacing doesn't shimmer while the label moves.
    Transform base = transform;
    base.origin = snap(transform.origin) + snap(transform.turn(asShadow ? asShadow->offset : Vec2{}));

    for (const Character& character : characters_) {
        const Node* letter = character.letter;
        if (isBlank(character.code) || (letter && !letter->isVisible())) continue;
        Transform place = letter ? letter->localTransform() : Transform{.origin = character.pen};
        place.origin = snap(place.origin);
        const Color color = asShadow ? asShadow->color : (letter ? letter : this)->getColor();
        // The two opacities multiply: 128 and 128 give 64. A shadow fades along with its letter,
        // though it keeps its own colour.
        const auto opacity = static_cast<std::uint8_t>(getOpacity() * (letter ? letter->getOpacity() : 255) / 255);
        const Glyph& glyph = font_->glyph(character.code, pixelScale, asShadow ? asShadow->blur : 0);
        list.addQuad(glyph.texture, Blend::Normal, base * place, glyph.area, glyph.uv, Rgba::of(color, opacity));
    }
}

}  // namespace engine
