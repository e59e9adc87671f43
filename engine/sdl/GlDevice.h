#pragma once

#include <SDL.h>

#include "engine/sdl/GlFunctions.h"
#include "engine/sdl/PartialPresent.h"

namespace engine::sdl {

/// The window and its OpenGL context. Textures share it, because they must go first.
struct Device {
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Makes the context the current one, for whatever comes next.
    void use() const {
        if (SDL_GL_GetCurrentContext() != context) SDL_GL_MakeCurrent(window, context);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Gl gl;
    /// Empty where only whole frames can be shown.
    PartShower showPart;
    int maxTextureSize = 0;
};

}  // namespace engine::sdl
