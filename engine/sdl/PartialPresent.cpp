#include "engine/sdl/PartialPresent.h"

#include <cstring>

#include <SDL_syswm.h>

namespace engine::sdl {

PartShower partShowerFor(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    // The X window system's binding of OpenGL may offer to copy a rectangle of the frame drawn into the window, which
    // leaves the frame as it is. Only where SDL made the context through that binding, not through another.
    using CurrentContext = void* (*)();
    using QueryExtensions = const char* (*)(Display*, int);
    using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);
    const auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!current || !query || !copy || current() != SDL_GL_GetCurrentContext()) return {};
    Display* display = info.info.x11.display;
    const char* extensions = query(display, DefaultScreen(display));
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return {};
    const ::Window drawable = info.info.x11.window;
    return [display, drawable, copy](const SDL_Rect& part) { copy(display, drawable, part.x, part.y, part.w, part.h); };
#else
    static_cast<void>(window);
    return {};
#endif
}

}  // namespace engine::sdl
