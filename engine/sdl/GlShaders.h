#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/sdl/GlFunctions.h"

namespace engine::sdl {

/// Where the program takes each part of a vertex.
enum Attribute : GLuint { position, color, uv };

/// The one program that draws everything, in use once it is made. Throws std::runtime_error, with a line for the
/// player, when the driver cannot build it.
GLuint makeProgram(const Gl& gl);

/// A software driver builds code for each combination of drawing state the first time a draw needs it, which can
/// take longer than a frame. These lists ask, each once, for every combination that drawing can: no blending, mixing
/// and adding, each filter, and textures whose sides are powers of two or not. Their quads are flat, and cover no
/// pixel.
std::vector<DrawList> warmUpLists();

}  // namespace engine::sdl
