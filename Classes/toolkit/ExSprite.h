#pragma once

#include <string>

#include "Classes/toolkit/Wrapper.h"
#include "engine/scene/Sprite.h"

/// Picks the constructor or factory that reads a loose image file rather than a frame of the loaded sheets.
inline constexpr struct FromFile {
} fromFile;

/// A picture, anchored at its lower left. One that is missing is reported, and leaves the sprite empty.
class ExSprite : public Numbering<Wrapper<engine::Sprite>> {
public:
    static constexpr char nodeType[] = "ExSprite";

    explicit ExSprite(const std::string& frameName);
    ExSprite(const std::string& fileName, FromFile);

    /// The filter belongs to the texture, so this changes every sprite that shares it.
    void setAntiAlias(bool on);

protected:
    /// No picture and no type.
    ExSprite() { setAnchorPoint({0, 0}); }
};
