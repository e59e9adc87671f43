// A ".pu" script of emitters, made of the game's materials, and played.

#include "engine/Director.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/fuzz/Particles.h"

void prepare() {
    fuzzing::placeParticlePictures();
    fuzzing::place("effect.material", fuzzing::materials);
}

void fuzz(std::string_view input) {
    engine::Director director;
    fuzzing::place("effect.pu", input);
    fuzzing::play(engine::ParticleSystem::fromScript("effect.pu", "effect.material"));
}
