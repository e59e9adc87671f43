/*
 * Turns a line of text into ink, either as pixels laid over a bitmap or as polygons for the shape
 * painter. Both ways go through setLine, which places the glyphs around an anchor at 0, 0 and
 * leaves bold to its caller. drawLabel shrinks the line to fit, thickens it, and lays down edge
 * and shadow before the letters. letterShape sets the line eight times as large and traces its
 * rows into rectangles.
 */
#include "tools/bake/paint/Lettering.h"

#include <map>

#include "engine/text/FontFace.h"
#include "engine/text/Utf8.h"

namespace bake {
namespace {

// Keeps one open face for each font and whole pixel size on each thread, so 23.6 and 24 share a
// face. The map owns the faces and drops none while the thread runs, so the reference stays good.
const engine::FontFace& faceOf(const Wording& wording) {
    thread_local std::map<std::pair<std::string, int>, std::unique_ptr<engine::FontFace>> faces;
    const int size = std::clamp(pixelOf(wording.size + 0.5), 1, 2048);
    auto& face = faces[{wording.font, size}];
    if (!face) face = engine::FontFace::open(wording.font, size);
    if (!face) throw std::runtime_error("cannot open the font " + wording.font.string());
    return *face;
}

/// Pushes every edge outwards, keeping it smooth.
Coverage thicken(const Coverage& source, double distance) {
    if (distance <= 0) return source;
    const int reach = static_cast<int>(std::ceil(distance));
    // A cone of ink to add around each pixel. For a distance of 1.5 it holds 1.5 in the middle,
    // 0.5 one pixel away and -0.5 two away, so full ink spreads one full pixel and then a
    // half-covered one.
    Coverage beyond(Box{0, 0, 1, 1}.grown(reach));
    beyond.box().forEach([&](int x, int y) { beyond.at(x, y) = static_cast<float>(distance - std::hypot(x, y)); });
    Coverage result(source.box().grown(reach));
    source.forEachSet([&](int x, int y) {
        const float ink = source.get(x, y);
        beyond.box().forEach([&](int across, int down) {
            float& pixel = result.at(x + across, y + down);
            pixel = std::max(pixel, std::min(1.0f, ink + beyond.at(across, down)));
        });
    });
    return result;
}

/// The line's ink around its anchor, not yet made bold.
Coverage setLine(const Wording& wording) {
    const engine::FontFace& face = faceOf(wording);
    // Puts row 0 halfway up a capital H: a top of 17 gives the baseline 9, and the H starts at row
    // -8.
    const int baseline = (face.glyph('H').top + 1) / 2;
    std::vector<std::pair<Box, engine::GlyphBitmap>> glyphs;
    Box bounds;
    double pen = 0;
    char32_t previous = 0;
    for (char32_t code : engine::decodeUtf8(wording.text)) {
        if (previous) pen += face.kerning(previous, code) + wording.spacing + wording.bold;
        engine::GlyphBitmap glyph = face.glyph(code);
        const int left = pixelOf(pen + 0.5) + glyph.left, top = baseline - glyph.top;
        const Box box{left, top, left + glyph.width, top + glyph.height};
        bounds.include(box);
        pen += glyph.advance;
        previous = code;
        glyphs.emplace_back(box, std::move(glyph));
    }

    // Aligns by the ink's bounds rather than the pen's travel. Ink 101 wide with an align of 0.5
    // ends up from -50 to 51.
    const int shift = bounds.left + pixelOf(bounds.width() * wording.align);
    Coverage line(Box{bounds.left - shift, bounds.top, bounds.right - shift, bounds.bottom});
    for (const auto& [box, glyph] : glyphs) {
        // The glyph's bytes are read in step with forEach, so they must be packed row by row
        // without padding. Where glyphs overlap, the stronger ink wins.
        auto ink = glyph.coverage.begin();
        box.forEach([&](int x, int y) { line.at(x - shift, y) = std::max(line.at(x - shift, y), *ink++ / 255.0f); });
    }
    return line;
}

Bitmap inked(const Coverage& coverage, const std::vector<Rgba>& fill) {
    Bitmap bitmap(coverage.box());
    coverage.forEachSet([&](int x, int y) {
        bitmap.at(x, y) = along(fill, (y - coverage.box().top + 0.5) / coverage.height()).faded(coverage.get(x, y));
    });
    return bitmap;
}

}  // namespace

void drawLabel(Bitmap& target, const Label& label, int scale) {
    Wording wording = label.wording;
    Coverage line = setLine(wording);
    while (label.maxWidth > 0 && line.width() > label.maxWidth && --wording.size > 1) line = setLine(wording);
    // The width limit applies to the line before this thickening.
    line = thicken(line, wording.bold);

    const Step anchor{pixelOf(label.anchor.x * scale + 0.5), pixelOf(label.anchor.y * scale + 0.5)};
    const Bitmap edge = inked(thicken(line, label.edge), {label.edgeColour});
    // Drop 0 is the edge itself, and each further one repeats it a pixel lower as shadow. Without
    // an edge, drop 0 would lie exactly under the letters, so it is left out.
    for (int drop = label.edge > 0 ? 0 : 1; drop <= label.shadow; ++drop) {
        overlay(target, edge, {anchor.x, anchor.y + drop});
    }
    overlay(target, inked(line, label.fill), anchor);
}

Shape letterShape(Wording wording) {
    // The letters are set large, and each run of ink in a row becomes a sliver of the shape.
    constexpr double fineness = 8;
    const double bold = wording.bold;
    wording.size *= fineness;
    // setLine adds bold once more to each gap, so letters stand spacing + 2 * bold apart, room for
    // both thickened sides.
    wording.spacing = (wording.spacing + bold) * fineness;
    wording.bold *= fineness;
    const Coverage line = setLine(wording);
    Shape shape;
    line.box().forEach([&](int x, int y) {
        const auto inkAt = [&](int column) { return line.get(column, y) >= 0.5f; };
        if (!inkAt(x) || inkAt(x - 1)) return;
        int end = x;
        while (inkAt(end)) ++end;
        // Bold grows each rectangle instead of the ink. Without bold, columns 16 to 23 of row 40
        // become the rectangle from 2, 5 to 3, 5.125.
        const Point from{x / fineness - bold, y / fineness - bold};
        const Point to{end / fineness + bold, (y + 1) / fineness + bold};
        shape.polygons.push_back({from, {to.x, from.y}, to, {from.x, to.y}});
    });
    return shape;
}

}  // namespace bake
