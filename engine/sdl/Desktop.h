#pragma once

#include <cstdint>
#include <string>

#include "engine/Application.h"

namespace engine {

// These three throw std::runtime_error, with a line for the player, when there is nothing to draw on.

/// The first step towards a window, for a program that would rather fail before it has done anything else.
void connectToDisplay(const std::string& applicationName);

/// Shows the text in a box until the player closes it, where there is a display to show it on; else does nothing.
void showErrorBox(const std::string& title, const std::string& text);

/// A renderer in a resizable window.
std::unique_ptr<Renderer> makeWindowRenderer(const View& view, const std::string& title, bool vsync = true);

/// A renderer that needs no display, and gives the same pixels.
std::unique_ptr<Renderer> makeOffscreenRenderer(const View& view);

class Director;

/// What the window's events leave for the ones that follow. A frame loop keeps one.
struct WindowEvents {
    /// The window that events last came from. A key pressed just as the window changes can come without one, while
    /// SDL waits to be sure of the focus.
    std::uint32_t lastWindowId = 0;
    /// Where the pointer last was, in points, for the wheel, whose events don't say.
    Vec2 pointer;
};

/// Hands the window's pending events to the director.
void pumpEvents(Director& director, WindowEvents& events);

/// Runs a launched application in its window until the window is closed, the process is interrupted or the
/// application ends itself.
///
///     Director director([](const View& view) { return makeWindowRenderer(view, "Title"); });
///     if (director.launch(application)) runFrameLoop(director);
void runFrameLoop(Director& director);

}  // namespace engine
