#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace engine {

/// A rectangle of the desktop, in its pixels from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Where a window stood when it was last a plain window, and whether it was then in full screen.
struct WindowPlace {
    PixelRect frame;
    bool fullScreen = false;

    bool operator==(const WindowPlace&) const = default;
};

/// A display: all of it, and the part that the desktop's panels leave to windows.
struct DisplayArea {
    PixelRect bounds;
    PixelRect usable;
};

/// The smallest window in which the design can still be read, as a share of the design's size.
inline constexpr float smallestWindowShare = 0.625f;

/// The size of the design's shape that first opens a window on `display`: the largest that fits its usable area with a
/// margin all round.
PixelRect fittedFrame(Size design, const DisplayArea& display);

/// The least size that a window may be shrunk to on `display`: `smallestWindowShare` of the design, or the fitted
/// frame where even that does not fit.
PixelRect smallestFrame(Size design, const DisplayArea& display);

/// Where a window opens: where it last stood, so long as its middle is still on a display (moved and shrunk, if need
/// be, into that display's usable area, and no smaller than the least size); otherwise at the fitted frame, centred on
/// the first display. A place that lies on no display is dropped, but its size is kept.
WindowPlace chooseWindowPlace(Size design, const std::vector<DisplayArea>& displays,
                              const std::optional<WindowPlace>& remembered);

/// What the file holds, if it is whole.
std::optional<WindowPlace> readWindowPlace(const std::filesystem::path& file);
bool writeWindowPlace(const std::filesystem::path& file, const WindowPlace& place);

// The game's window. Without `rememberWindowIn`, a window opens at the design's size, in the middle of the screen.

/// From now on a new window opens where `file` says, else as large as fits, and takes the image `icon` (a name on the
/// search paths) as its icon, if that is there.
void rememberWindowIn(std::filesystem::path file, std::string icon);
/// Sizes, places and shows a window that was made hidden.
void showNewWindow(SDL_Window* window, Size design);
/// Notes where the window is, if it is a plain window: for whenever it moves or is resized.
void noteWindowPlace(SDL_Window* window);
/// Writes down where the window stands, for the next start.
void writeDownWindowPlace();

}  // namespace engine
