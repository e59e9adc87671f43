#pragma once

#include <optional>

#include "tools/bake/paint/Colour.h"
#include "tools/bake/paint/Mask.h"

namespace bake {

/// How a part takes the light.
struct Surface {
    enum class Form { Round, Shiny, Plate, Chiselled };

    Form form = Form::Round;
    std::optional<int> fixedTone;
    int toneShift = 0;
    int bevel = 1;  ///< Multiplies the width of a plate's or a rock's edges.
    int light = 1;  ///< From the upper right; -1 is from the upper left and 0 from above.
};

/// The pixels of one part, each with its tone.
using Tones = Grid<std::optional<std::int8_t>>;

Tones shade(const Mask& mask, const Surface& surface);

}  // namespace bake
