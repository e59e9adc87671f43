#pragma once

#include <string>
#include <vector>

#include "engine/particles/ParticleConfig.h"

// The formats are described in art/particles/README.md. A file that can't be read is logged and gives no emitter.
namespace engine {

std::vector<ParticleConfig> readParticlePropertyList(const std::string& file);
std::vector<ParticleConfig> readParticleScript(const std::string& script, const std::string& materials);

}  // namespace engine
