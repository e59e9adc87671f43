// A 2D particle file, played.

#include "engine/Director.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/fuzz/Particles.h"

void prepare() {
    fuzzing::placeParticlePictures();
}

void fuzz(std::string_view input) {
    // Made before the particle system and destroyed on return, so each input is played under a new
    // director.
    engine::Director director;
    fuzzing::place("effect.plist", input);
    fuzzing::play(engine::ParticleSystem::fromPropertyList("effect.plist"));
}
