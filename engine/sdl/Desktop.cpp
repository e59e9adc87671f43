#include "engine/sdl/Desktop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/Director.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/WindowPlace.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// A longer stall (a dragged window, a suspended machine) is not played out.
constexpr float longestFrame = 0.25f;
/// How often a minimised game wakes, so that it notices an interrupt.
constexpr int backgroundWakeMs = 250;

Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_SPACE: return Key::Space;
        default: return Key::Other;
    }
}

void handleWindowEvent(Director& director, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return director.enterBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return director.enterForeground();
        // A game behind another window is as good as in the background: it waits there, and a battle pauses.
        case SDL_WINDOWEVENT_FOCUS_LOST: return director.enterBackground();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return director.enterForeground();
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return noteWindowPlace(SDL_GetWindowFromID(event.windowID));
        // A window that is uncovered must be drawn again, even with the same frame. In the background the frame loop
        // draws nothing, so it is drawn here.
        case SDL_WINDOWEVENT_EXPOSED:
            director.redraw();
            if (director.inBackground() && director.draw()) director.renderer().present();
            return;
        default: return;
    }
}

/// Held down, the keys that stand for a button would press it again and again; only those that edit text repeat.
bool repeats(Key key) {
    return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right;
}

/// F11 and Alt+Enter, as on other desktop programs. The picture keeps its shape, with bars at the sides.
bool isFullScreenToggle(const SDL_KeyboardEvent& key) {
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    return key.keysym.sym == SDLK_F11 || (alt && (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER));
}

void toggleFullScreen(const SDL_KeyboardEvent& key, Uint32 lastWindowId) {
    if (key.repeat) return;
    SDL_Window* window = SDL_GetWindowFromID(key.windowID != 0 ? key.windowID : lastWindowId);
    if (!window) return;
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void handleEvent(Director& director, WindowEvents& events, const SDL_Event& event) {
    const auto pointAt = [&](Uint32 window, int x, int y) {
        const Size design = director.view().designSize;
        const Vec2 point = designPointAt(SDL_GetWindowFromID(window), design, x, y);
        return events.pointer = {point.x, design.height - point.y};
    };
    Input& input = director.input();
    switch (event.type) {
        case SDL_QUIT: return director.end();
        case SDL_WINDOWEVENT:
            events.lastWindowId = event.window.windowID;
            return handleWindowEvent(director, event.window);
        case SDL_MOUSEMOTION: return input.touchMove(pointAt(event.motion.windowID, event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.touchDown(pointAt(event.button.windowID, event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.touchUp(pointAt(event.button.windowID, event.button.x, event.button.y));
            return;
        case SDL_MOUSEWHEEL: return input.scroll(events.pointer, event.wheel.preciseY);
        case SDL_KEYDOWN:
            if (isFullScreenToggle(event.key)) return toggleFullScreen(event.key, events.lastWindowId);
            if (event.key.repeat && !repeats(keyOf(event.key.keysym.sym))) return;
            return input.keyDown(keyOf(event.key.keysym.sym));
        case SDL_KEYUP:
            if (isFullScreenToggle(event.key)) return;
            return input.keyUp(keyOf(event.key.keysym.sym));
        case SDL_TEXTINPUT: return input.type(event.text.text);
        default: return;
    }
}

}  // namespace

void pumpEvents(Director& director, WindowEvents& events) {
    for (SDL_Event event; SDL_PollEvent(&event);) handleEvent(director, events, event);
}

void runFrameLoop(Director& director) {
    Renderer& renderer = director.renderer();
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director.frameInterval()));
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    WindowEvents events;
    while (!director.hasEnded()) {
        const Scene* scene = director.runningScene();
        pumpEvents(director, events);
        if (director.inBackground()) {
            SDL_WaitEventTimeout(nullptr, backgroundWakeMs);
            lastFrame = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        director.step(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), longestFrame));
        if (director.draw()) renderer.present();
        if (director.runningScene() != scene) lastFrame = Clock::now();  // Loading is not the new scene's time.

        due = std::max(due + interval, Clock::now() - interval);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace engine
