/*
 * Opens an SDL window with an OpenGL context and returns a Renderer that draws on it, on screen or
 * off. Either way the video subsystem starts first, then one shared routine fills a Device with
 * the window, context and GL functions. An on-screen window stays hidden until its place is
 * settled. Failures to start video or OpenGL are thrown as std::runtime_error; the error box gives
 * up quietly if no display can be reached.
 */
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "engine/sdl/Desktop.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/WindowPlace.h"

namespace engine {
namespace {

using sdl::Device;

// SDL reads these attributes when it creates the window and context, so they must be set before
// either exists.
void requestSurface(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::unique_ptr<Renderer> openRenderer(const View& view, const std::string& title, Uint32 windowFlags, bool vsync,
                                       bool onScreen) {
    requestSurface(view.surface);
    auto device = std::make_shared<Device>();
    device->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(view.designSize.width), static_cast<int>(view.designSize.height),
                                      SDL_WINDOW_OPENGL | windowFlags);
    if (device->window) device->context = SDL_GL_CreateContext(device->window);
    // One check covers a failed window, a failed context and GL functions that would not load.
    if (!device->context || !device->gl.load()) {
        throw std::runtime_error(std::string("OpenGL is not available (") + SDL_GetError() +
                                 "): install your graphics driver, or the packages libgl1-mesa-dri and libegl1.");
    }
    // Acts on the current context, which creating the context has just set. The result is ignored,
    // so a driver that refuses vsync does not stop the game.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    device->gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &device->maxTextureSize);
    if (onScreen) {
        device->showPart = sdl::partShowerFor(device->window);
    } else {
        // Off screen the frame is drawn on in place, never swapped: it stays, and there is nothing to show.
        device->showPart = [](const SDL_Rect&) {};
    }
    return makeGlRenderer(std::move(device), view.designSize);
}

/// Without a runtime directory, the Wayland library could find no display, and would say so on standard error.
bool mayHaveWayland() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A name such as wayland-0 is looked up in the runtime directory, so it needs both variables;
    // an absolute path needs only the first.
    return display && *display && (*display == '/' || (runtime && *runtime));
}

}  // namespace

void connectToDisplay(const std::string& applicationName) {
    // Makes repeated calls harmless, and leaves a running driver as it is. The hints below must
    // come before the subsystem starts.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Left to itself SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, mayHaveWayland() ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, applicationName.c_str());
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("There is no display to open a window on: start the game from a graphical desktop.");
    }
}

void showErrorBox(const std::string& title, const std::string& text) {
    // The game's window may have closed already, and taken the connection with it.
    try {
        connectToDisplay(title);
    } catch (const std::runtime_error&) {
        return;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // After off-screen drawing, video may already run on a driver with no visible output, so a
    // successful connection is not enough to show a box.
    if (driver != "x11" && driver != "wayland") return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

std::unique_ptr<Renderer> makeWindowRenderer(const View& view, const std::string& title, bool vsync) {
    connectToDisplay(title);
    auto renderer =
        openRenderer(view, title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN, vsync, true);
    // The Device now belongs to the renderer, so the window is found again through the current GL
    // context.
    showNewWindow(SDL_GL_GetCurrentWindow(), view.designSize);
    return renderer;
}

std::unique_ptr<Renderer> makeOffscreenRenderer(const View& view) {
    // Override priority beats SDL_VIDEODRIVER, which a plain hint would not. It has no effect on a
    // video subsystem that is already running.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError());
    }
    return openRenderer(view, view.name, SDL_WINDOW_HIDDEN, false, false);
}

}  // namespace engine
