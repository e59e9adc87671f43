#pragma once

#include <functional>

#include <SDL.h>

namespace engine::sdl {

/// Shows the window the part of the frame drawn within a rectangle of pixels, counted from the bottom left, and keeps
/// all of that frame, so that the next may be drawn over it.
using PartShower = std::function<void(const SDL_Rect&)>;

/// For a window whose OpenGL context is current: empty where its window system cannot show part of a frame.
PartShower partShowerFor(SDL_Window* window);

}  // namespace engine::sdl
