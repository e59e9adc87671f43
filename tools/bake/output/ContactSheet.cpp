/*
 * Draws chosen pictures onto one bitmap for looking over. Patterns pick the pictures, which are
 * rendered and turned into exhibits, one for each tile shown. The exhibits are then arranged in
 * rows, which fixes both their places and the size of the sheet, so this must come before anything
 * is drawn.
 */
#include "tools/bake/output/ContactSheet.h"

#include <fnmatch.h>

#include "tools/bake/paint/Lettering.h"

namespace bake {
namespace {

constexpr int gap = 6;
constexpr int captionHeight = 16;
// Small pictures still get a cell this wide, to leave room for the caption.
constexpr int narrowestCell = 64;

struct Exhibit {
    Bitmap bitmap;
    std::string caption;
    Step place{};

    int width() const { return std::max(bitmap.width(), narrowestCell); }
};

bool matches(const Picture& picture, const std::string& pattern) {
    const auto fits = [&](const std::string& text) { return fnmatch(pattern.c_str(), text.c_str(), 0) == 0; };
    const auto fitsSheet = [&](const std::string& sheet) { return fits("sheet:" + sheet); };
    // The part before the first underscore counts as a name too, so `hero` chooses `hero_walk`
    // without a wildcard.
    if (fits(picture.name) || fits(picture.name.substr(0, picture.name.find('_')))) return true;
    if (std::any_of(picture.sheets.begin(), picture.sheets.end(), fitsSheet)) return true;
    // Most patterns are not paths. The error code makes such a comparison false where it would
    // otherwise throw.
    std::error_code missing;
    // Climbing from the source through its parent folders lets a folder choose everything below
    // it, at any depth.
    for (std::filesystem::path path = picture.at.file; path.has_relative_path(); path = path.parent_path()) {
        if (std::filesystem::equivalent(path, pattern, missing)) return true;
    }
    return false;
}

int zoomFor(const Picture& picture, const ContactOptions& options) {
    constexpr int largestFigure = 128, figureZoom = 3;
    if (options.zoom > 0) return options.zoom;
    // A picture of 128 by 96 points at scale 1 is shown three times as large, and one of 129 by 96
    // at its own size.
    return picture.scale == 1 && std::max(picture.points.x, picture.points.y) <= largestFigure ? figureZoom : 1;
}

void addExhibits(std::vector<Exhibit>& exhibits, const Picture& picture, const Rendering& rendering,
                 const ContactOptions& options) {
    std::string name = picture.name;
    const bool strip = picture.tileCount() > 1;
    for (int tile = 0; tile < std::ssize(rendering.tiles); ++tile) {
        // The choice of tiles applies to strips alone, so a picture of one tile is shown
        // regardless.
        if (strip && !options.tiles.empty() && !options.tiles.contains(tile)) continue;
        exhibits.push_back({tileInPoints(picture, rendering, tile, zoomFor(picture, options)),
                            strip ? name + " " + std::to_string(tile) : name});
        // Only the first tile shown bears the name: tiles 2 and 3 of `hero` are captioned `hero 2`
        // and ` 3`.
        name.clear();
    }
}

/// Places the exhibits in rows, standing on a common line, and returns the box around them.
Box arrange(std::vector<Exhibit>& exhibits, int width) {
    Box bounds;
    for (auto first = exhibits.begin(); first != exhibits.end();) {
        auto end = first;
        int x = gap, tallest = 0;
        // A row takes at least one exhibit, however wide, or the outer loop would never end. With
        // a width of 200 and cells of 64, x runs 6, 76, 146, and as 146 + 64 is over 200 the third
        // cell starts a new row.
        for (; end != exhibits.end() && (end == first || x + end->width() <= width); ++end) {
            end->place.x = x;
            x += end->width() + gap;
            tallest = std::max(tallest, end->bitmap.height());
        }
        // The floor is the line on which the row stands. Below a bottom of 0, exhibits 40 and 64
        // high get a floor of 70 and start at 30 and 6.
        const int floor = bounds.bottom + gap + tallest;
        for (; first != end; ++first) first->place.y = floor - first->bitmap.height();
        bounds.include({0, 0, x, floor + captionHeight});
    }
    return bounds;
}

void show(Bitmap& sheet, const Exhibit& exhibit, Label caption, Rgba background) {
    // A slightly different ground shows how far the frame reaches.
    const Rgba ground = mix(background, caption.fill.front(), 0.06);
    exhibit.bitmap.box().forEach([&](int x, int y) { sheet.at(exhibit.place.x + x, exhibit.place.y + y) = ground; });
    overlay(sheet, exhibit.bitmap, exhibit.place);
    caption.wording.text = exhibit.caption;
    // The anchor is halfway down the caption's band, just below the picture.
    caption.anchor = {static_cast<double>(exhibit.place.x),
                      exhibit.place.y + exhibit.bitmap.height() + captionHeight / 2.0};
    caption.maxWidth = exhibit.width();
    drawLabel(sheet, caption, 1);
}

}  // namespace

Bitmap makeContactSheet(const Library& library, const ContactOptions& options, Report& report) {
    std::vector<const Picture*> pictures = library.allPictures();
    std::erase_if(pictures, [&](const Picture* picture) {
        const auto chooses = [&](const std::string& pattern) { return matches(*picture, pattern); };
        // Without patterns nothing is erased.
        return !options.patterns.empty() && std::none_of(options.patterns.begin(), options.patterns.end(), chooses);
    });
    const Renderings renderings = render(library, pictures, report);
    std::vector<Exhibit> exhibits;
    for (const Picture* picture : pictures) addExhibits(exhibits, *picture, renderings.at(picture), options);
    if (exhibits.empty()) throw std::runtime_error("there is no picture to show");

    Bitmap sheet(arrange(exhibits, options.width));
    sheet.box().forEach([&](int x, int y) { sheet.at(x, y) = options.background; });
    // The green of the background decides whether it counts as dark. The default has 178, so its
    // captions are in `inkColour`.
    const Label caption{.wording = {.font = library.fontFile("condensed"), .size = 14, .align = 0},
                        .fill = {options.background.green < 128 ? sunColour : inkColour}};
    for (const Exhibit& exhibit : exhibits) show(sheet, exhibit, caption, options.background);
    return sheet;
}

}  // namespace bake
