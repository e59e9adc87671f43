#pragma once

#include <string>

#include "Classes/toolkit/ExSprite.h"

/// A picture that `setContentSize` stretches without distorting its corners, anchored at its lower left.
class ScaleSprite : public Named<Numbering<Wrapper<engine::NineSlice>>> {
public:
    /// From the frame of that name or, failing that, the image file.
    explicit ScaleSprite(const std::string& name);
    ScaleSprite(const std::string& fileName, FromFile);

private:
    ScaleSprite();
};
