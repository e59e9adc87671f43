#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {

class Font;

/// A copy of the text behind it, in points.
struct Shadow {
    Vec2 offset{};
    float blur = 0;
    Color color = black;
};

/// Left-aligned UTF-8 text, broken at line feeds and anchored at its lower left. Its content size is the widest
/// line by the number of lines times the line height, and zero while it is empty or its font can't be read.
class Label : public Node {
public:
    /// Text in a TrueType font.
    Label(const std::string& text, const std::string& fontFile, float fontSize);

    const std::string& getString() const { return text_; }
    /// Also discards the letters, even when the text is the same.
    void setString(const std::string& text);
    /// The number of characters, blanks and line feeds included.
    int getStringLength() const { return static_cast<int>(characters_.size()); }

    /// The distance between baselines; the font's own unless set.
    void setLineHeight(float height);
    void setShadow(const Shadow& shadow) { shadow_ = shadow; }

    /// The child through which one character is hidden, coloured or moved; null for a blank and out of range. A
    /// letter that is held beyond the next `setString` no longer has any effect.
    Node* getLetter(int index);

    /// How far into its line the character begins; from `getStringLength` on, where the last line ends.
    float getCharacterX(int index) const;

    /// Colours the letters too.
    void setColor(Color color) override;
    void draw(DrawList& list, const Transform& transform) override;

protected:
    Label(const std::string& text, std::shared_ptr<Font> font);

private:
    struct Character {
        char32_t code;
        /// On the baseline, from the label's lower left.
        Vec2 pen;
        Ref<Node> letter;
    };

    void layOut();
    void drawCharacters(DrawList& list, const Transform& transform, const Shadow* asShadow);

    std::shared_ptr<Font> font_;
    std::string text_;
    std::vector<Character> characters_;
    float lineHeight_ = 0;
    float endX_ = 0;
    std::optional<Shadow> shadow_;
};

/// Text in a bitmap font, such as "fonts/number.fnt".
class BitmapLabel : public Label {
public:
    BitmapLabel(const std::string& text, const std::string& fontFile);
};

}  // namespace engine
