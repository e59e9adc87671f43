#pragma once

#include <string>

#include "Classes/toolkit/Wrapper.h"

namespace engine {
class Label;
}

enum class FontType { RoundedMplus = 1, RobotoCondensed, RobotoSlab, RobotoMedium };

const char* fontFileOf(FontType type);

/// TrueType text, white at first and anchored at its lower left. It holds one label, or one for each line of a list.
class Text : public Wrapper<engine::Node> {
public:
    static constexpr char nodeType[] = "Text";

    Text(float x, float y, int fontSize, const std::string& text, bool shadow, FontType fontType);

    void setText(const std::string& text);
    void setText(const std::string& text, int lineHeight);
    std::string getText() const;

    /// Rebuilds the text as one label for each line, running down from the node's position. The lines have no shadow,
    /// and neither take the node's opacity nor change its size.
    void setListText(const std::string& text, int lineHeight);
    /// The same, with each line that is wider than `width` shrunk to fit.
    void setListText(const std::string& text, int lineHeight, float width);

    /// Scales the text down to `width` if it is wider, and otherwise back to its own size.
    void fitWidth(float width);

    void setColor(engine::Color color) override;
    void setOpacity(std::uint8_t opacity) override;

    /// The first label; null until there has been some text.
    engine::Label* getLabel() const;

private:
    std::vector<engine::Label*> labels() const;
    engine::Label* addLabel(const std::string& text);
    void addSingleLabel();

    int fontSize;
    bool hasShadow;
    FontType fontType;
    engine::Color textColor;
};
