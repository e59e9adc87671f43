#pragma once

// What the particle targets share: the game's own materials, and the pictures that they and the seeds name.

#include "tests/fuzz/Fuzzing.h"

namespace fuzzing {

inline constexpr char materials[] = R"(
glow      glow.png
halo      ring.png
beam      beam.png
glint     spark.png
haze      glow.png     normal
ring      ring.png     normal
ray       ray.png      normal
spark     spark.png    normal
smoke     smoke.png    normal
circle    circle.png   normal
sigil     sigil.png    normal
)";

inline void placeParticlePictures() {
    placePictures({"glow.png", "ring.png", "beam.png", "spark.png", "ray.png", "smoke.png", "circle.png", "sigil.png",
                   "chevron.png"});
}

}  // namespace fuzzing
