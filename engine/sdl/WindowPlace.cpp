/*
 * Chooses where a new window goes and keeps its frame and full-screen state in a small text file
 * between runs. The choice is plain arithmetic on rectangles and a list of displays; the SDL calls
 * sit around it. The functions share one memory: rememberWindowIn fills it, and must run before
 * showNewWindow for a place to be restored. From then on noteWindowPlace updates the frame in
 * memory, and writeDownWindowPlace saves it while the window still exists.
 */
#include "engine/sdl/WindowPlace.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <SDL.h>

#include "engine/files/Files.h"
#include "engine/files/Image.h"

namespace engine {
namespace {

/// Room left round a new window, as a share of the usable area's height, so that its frame and title stay in view.
constexpr float marginShare = 0.04f;
// Takes over on low screens: at a height of 480 the share gives only 19 pixels, so 24 is used.
constexpr int leastMargin = 24;

PixelRect ofDesign(Size design, float scale) {
    return {0, 0, static_cast<int>(std::lround(design.width * scale)),
            static_cast<int>(std::lround(design.height * scale))};
}

PixelRect centred(PixelRect frame, const PixelRect& area) {
    // A frame wider than the area gets a negative offset and sticks out equally on both sides.
    frame.x = area.x + (area.width - frame.width) / 2;
    frame.y = area.y + (area.height - frame.height) / 2;
    return frame;
}

bool contains(const PixelRect& area, int x, int y) {
    // The right and bottom edges are excluded, so side-by-side displays never both claim a pixel:
    // with a width of 1920 from 0, x = 1920 belongs to the neighbour.
    return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

/// The display that the frame's middle lies on.
const DisplayArea* displayUnder(const PixelRect& frame, const std::vector<DisplayArea>& displays) {
    const int x = frame.x + frame.width / 2;
    const int y = frame.y + frame.height / 2;
    const auto found =
        std::ranges::find_if(displays, [x, y](const DisplayArea& each) { return contains(each.bounds, x, y); });
    // Points into the caller's vector, so it is good only while that vector lives unchanged. Null
    // means the middle lies on no display.
    return found == displays.end() ? nullptr : &*found;
}

/// The frame's size held between the least size and the display's usable area, and the frame moved into that area.
PixelRect heldWithin(PixelRect frame, Size design, const DisplayArea& display) {
    const PixelRect least = smallestFrame(design, display);
    const PixelRect& area = display.usable;
    // Size is settled before position, because the position limits depend on it. The inner max
    // keeps each upper limit from falling below the lower one, which std::clamp does not allow. In
    // an area 1920 wide from 0, a frame 800 wide at x = 1800 moves to 1120.
    frame.width = std::clamp(frame.width, least.width, std::max(least.width, area.width));
    frame.height = std::clamp(frame.height, least.height, std::max(least.height, area.height));
    frame.x = std::clamp(frame.x, area.x, std::max(area.x, area.x + area.width - frame.width));
    frame.y = std::clamp(frame.y, area.y, std::max(area.y, area.y + area.height - frame.height));
    return frame;
}

// The place stays empty until a valid file is read or a window is shown. SDL gives no window the
// id 0, so until then no window matches.
struct Memory {
    std::filesystem::path file;
    std::string icon;
    std::optional<WindowPlace> place;
    Uint32 window = 0;
};

std::optional<Memory> memory;

std::vector<DisplayArea> displays() {
    std::vector<DisplayArea> areas;
    const auto pixels = [](const SDL_Rect& rect) { return PixelRect{rect.x, rect.y, rect.w, rect.h}; };
    for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
        SDL_Rect bounds{};
        SDL_Rect usable{};
        if (SDL_GetDisplayBounds(index, &bounds) != 0) continue;
        // Some desktops report no usable area; the full bounds then stand in, so that later sums
        // never start from an empty rectangle.
        if (SDL_GetDisplayUsableBounds(index, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = bounds;
        areas.push_back({pixels(bounds), pixels(usable)});
    }
    return areas;
}

void setIcon(SDL_Window* window, const std::string& name) {
    const std::optional<std::string> bytes = files::read(name);
    std::optional<Image> image = bytes ? decodePng(*bytes) : std::nullopt;
    if (!image) return;
    // The surface borrows the image's pixels, so the image must outlive it. SDL copies the icon,
    // which is why the surface can be freed at once. A missing or undecodable file just leaves the
    // default icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width, image->height, 32,
                                                              image->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

PixelRect fittedFrame(Size design, const DisplayArea& display) {
    const PixelRect& area = display.usable;
    const int margin = std::max(leastMargin, static_cast<int>(static_cast<float>(area.height) * marginShare));
    const float wide = static_cast<float>(std::max(1, area.width - 2 * margin));
    const float high = static_cast<float>(std::max(1, area.height - 2 * margin));
    // The tighter side sets the scale, keeping the design's shape. For a 1280 by 720 design in a
    // 1920 by 1040 area, the margin is 41, the ratios are about 1.436 and 1.331, and the frame
    // becomes 1703 by 958. Both design sides must be above zero.
    return ofDesign(design, std::min(wide / design.width, high / design.height));
}

PixelRect smallestFrame(Size design, const DisplayArea& display) {
    const PixelRect least = ofDesign(design, smallestWindowShare);
    const PixelRect fitted = fittedFrame(design, display);
    // Both frames have the design's shape, so comparing widths is enough. On a small display the
    // fitted frame wins, so the minimum never exceeds what fits.
    return least.width <= fitted.width ? least : fitted;
}

WindowPlace chooseWindowPlace(Size design, const std::vector<DisplayArea>& displays,
                              const std::optional<WindowPlace>& remembered) {
    if (displays.empty()) return {ofDesign(design, 1)};
    if (remembered) {
        if (const DisplayArea* display = displayUnder(remembered->frame, displays)) {
            return {heldWithin(remembered->frame, design, *display), remembered->fullScreen};
        }
        const DisplayArea& first = displays.front();
        // The remembered display is gone, so the old position means nothing: the size is kept
        // within limits and the frame centred on the first display.
        return {centred(heldWithin(remembered->frame, design, first), first.usable), remembered->fullScreen};
    }
    const DisplayArea& first = displays.front();
    return {centred(fittedFrame(design, first), first.usable)};
}

std::optional<WindowPlace> readWindowPlace(const std::filesystem::path& file) {
    const std::optional<std::string> text = files::read(file.string());
    if (!text) return std::nullopt;
    std::istringstream words(*text);
    WindowPlace place;
    std::string x, y, width, height, full;
    words >> x >> place.frame.x >> y >> place.frame.y >> width >> place.frame.width >> height >> place.frame.height >>
        full >> place.fullScreen;
    const bool named = x == "x" && y == "y" && width == "width" && height == "height" && full == "fullScreen";
    // A missing word, a non-number or a fullScreen value other than 0 or 1 fails the stream, and
    // the whole file is then ignored rather than half used.
    if (!words || !named || place.frame.width <= 0 || place.frame.height <= 0) return std::nullopt;
    return place;
}

bool writeWindowPlace(const std::filesystem::path& file, const WindowPlace& place) {
    std::ostringstream text;
    // Labels and their order must match what readWindowPlace expects.
    text << "x " << place.frame.x << "\ny " << place.frame.y << "\nwidth " << place.frame.width << "\nheight "
         << place.frame.height << "\nfullScreen " << place.fullScreen << "\n";
    return files::writeAtomically(file, text.str());
}

void rememberWindowIn(std::filesystem::path file, std::string icon) {
    // Must be read before the path is moved away on the next line.
    std::optional<WindowPlace> place = readWindowPlace(file);
    memory = Memory{std::move(file), std::move(icon), place};
}

void showNewWindow(SDL_Window* window, Size design) {
    if (!memory) return SDL_ShowWindow(window);
    const std::vector<DisplayArea> areas = displays();
    const WindowPlace place = chooseWindowPlace(design, areas, memory->place);
    if (const DisplayArea* display = displayUnder(place.frame, areas)) {
        const PixelRect least = smallestFrame(design, *display);
        SDL_SetWindowMinimumSize(window, least.width, least.height);
    }
    SDL_SetWindowSize(window, place.frame.width, place.frame.height);
    SDL_SetWindowPosition(window, place.frame.x, place.frame.y);
    setIcon(window, memory->icon);
    memory->place = place;
    memory->window = SDL_GetWindowID(window);
    SDL_ShowWindow(window);
    // Comes after the windowed size and position are set, so that leaving full screen has that
    // frame to return to.
    if (place.fullScreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void noteWindowPlace(SDL_Window* window) {
    constexpr Uint32 notPlain = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
    if (!memory || !memory->place || !window || SDL_GetWindowID(window) != memory->window) return;
    // In these states the window's size is not the one to restore, so the last plain frame is
    // kept.
    if ((SDL_GetWindowFlags(window) & notPlain) != 0) return;
    // A window that is not yet shown is placed by its frame's corner, and the frame is where it would be put back.
    int top = 0;
    int left = 0;
    SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr);
    PixelRect& frame = memory->place->frame;
    SDL_GetWindowPosition(window, &frame.x, &frame.y);
    // SDL reports the corner of the drawing area, so the borders are taken off: 105 with a left
    // border of 5 is stored as 100. The size is stored without borders.
    frame.x -= left;
    frame.y -= top;
    SDL_GetWindowSize(window, &frame.width, &frame.height);
}

void writeDownWindowPlace() {
    if (!memory || !memory->place) return;
    SDL_Window* window = SDL_GetWindowFromID(memory->window);
    if (!window) return;
    // The desktop full-screen flag includes this bit, so both kinds count. Only this state is read
    // now; the frame is the last one noted.
    memory->place->fullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    writeWindowPlace(memory->file, *memory->place);
}

}  // namespace engine
