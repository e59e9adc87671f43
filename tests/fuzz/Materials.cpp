// A ".material" file, which a script of the game's draws on, played.

#include "engine/Director.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/fuzz/Particles.h"

namespace {

/// Uses every material that the game's file has.
constexpr char script[] = R"(
emitter glow
  burst 2
end
emitter halo
  rate 30
  duration 0.5
end
emitter beam
  burst 1
end
emitter glint
  burst 3
end
emitter haze
  burst 1
end
emitter ring
  burst 1
end
emitter ray
  burst 4
  speed 300 100
end
emitter spark
  rate 20
  duration 0.3
end
emitter smoke
  burst 1
end
emitter circle
  burst 1
end
emitter sigil
  burst 1
end
)";

}  // namespace

void prepare() {
    fuzzing::placeParticlePictures();
    fuzzing::place("effect.pu", script);
}

void fuzz(std::string_view input) {
    engine::Director director;
    fuzzing::place("effect.material", input);
    fuzzing::play(engine::ParticleSystem::fromScript("effect.pu", "effect.material"));
}
