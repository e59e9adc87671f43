#pragma once

#include <string>

#include "Classes/toolkit/Wrapper.h"

namespace engine {
class Label;
}

/// Text in a bitmap font of "fonts/". The node keeps the size of its first text.
class BitmapText : public Named<Wrapper<engine::Node>> {
public:
    BitmapText(float x, float y, const std::string& fontFile, const std::string& text);

    void setText(const std::string& text);
    std::string getText() const;

    // These two reach the label, not the node.
    void setAnchorPoint(engine::Vec2 anchor);
    void setGlobalZOrder(float z) override;

    /// The node's opacity and colour do not reach the label: fade or tint this.
    engine::Label* getLabel() const { return label; }

private:
    engine::Label* label;
};
