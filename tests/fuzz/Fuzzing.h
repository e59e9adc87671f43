#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/particles/ParticleSystem.h"

/// Each fuzz target defines this, which is called with every input. The log is silenced.
void fuzz(std::string_view input);

/// A target may define this, to make what all its inputs need. It is called once, before the first input.
void prepare();

namespace fuzzing {

/// Ends the run, so that the input is kept, when something that must hold does not.
void check(bool holds, const char* what);

/// Writes the file below a directory of the run's own, which is the only one that names are looked up in, and
/// returns its full name.
std::string place(const std::string& name, std::string_view bytes);

/// Places a blank picture under each name, of a few pixels unless told otherwise.
void placePictures(std::initializer_list<const char*> names, int width = 4, int height = 4);

/// Plays the effect for two seconds in a running scene, drawing it on each frame. It needs a director.
void play(const engine::Ref<engine::ParticleSystem>& system);

}  // namespace fuzzing
