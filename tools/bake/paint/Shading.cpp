/*
 * Gives each pixel of a part's mask a tone from shadow to glint. shade picks one way for the whole
 * part: a fixed tone, flat edges for plates and rocks, or a rounded relief lit from one side. The
 * relief comes from inflate, roundTone reads its slopes, and dropLonePixels then tidies the
 * result. The tone shift comes last and applies to all of these, the fixed tone included.
 */
#include "tools/bake/paint/Shading.h"

namespace bake {
namespace {

// Pixels outside the mask's box count as outside the part. A step of 0, 0 looks at the pixel
// itself, so with light from above the side test in plateTone finds no edge.
bool leavesMask(const Mask& mask, int x, int y, Step step, int count) {
    for (int i = 1; i <= count; ++i) {
        if (!mask.get(x + step.x * i, y + step.y * i)) return true;
    }
    return false;
}

Tone plateTone(const Mask& mask, int x, int y, const Surface& surface) {
    const auto nearEdge = [&](Step step) { return leavesMask(mask, x, y, step, surface.bevel); };
    // The upper edge is tested first, so a pixel near both the top and another edge is light.
    if (nearEdge({0, -1})) return LightTone;
    return nearEdge({0, 1}) || nearEdge({-surface.light, 0}) ? ShadowTone : BaseTone;
}

Tone chiselledTone(const Mask& mask, int x, int y, const Surface& surface) {
    const auto outside = [&](int across, int down) {
        return !mask.get(x + across * surface.light * surface.bevel, y + down * surface.bevel);
    };
    // Probes single pixels rather than every one on the way. With a bevel of 1 the top three rows
    // of a block are light and the bottom two in shadow; a bevel of 2 doubles both.
    if (outside(0, -3) || outside(1, -1)) return LightTone;
    return outside(0, 2) || outside(-3, 0) ? ShadowTone : BaseTone;
}

/// The height of a membrane stretched over the mask and blown up like a balloon.
Grid<float> inflate(const Mask& mask) {
    // Over-relaxation settles in about as many passes as the part is thick.
    const int thickness = std::min(mask.width(), mask.height());
    const int passes = std::clamp(2 * thickness, 12, 160);
    // Stays between 1 and 2, as over-relaxation needs to settle: a thickness of 15 gives 2 /
    // 1.225, about 1.63, over 30 passes.
    const float relaxation = 2 / (1 + 4.5f / static_cast<float>(thickness + 5));
    // The extra ring stays at zero and holds the membrane down at the rim. It also lets the loop
    // read all four neighbours without a check.
    Grid<float> heights(mask.box().grown(1));
    for (int pass = 0; pass < passes; ++pass) {
        mask.forEachSet([&](int x, int y) {
            const float sum = heights.at(x + 1, y) + heights.at(x, y - 1) + heights.at(x, y + 1) + heights.at(x - 1, y);
            heights.at(x, y) += relaxation * (sum / 4 + 1 - heights.at(x, y));
        });
    }
    // The root turns the dome's parabola into a rounder profile, steep at the rim and flat in the
    // middle.
    mask.forEachSet([&](int x, int y) { heights.at(x, y) = std::sqrt(std::max(0.0f, heights.at(x, y))); });
    return heights;
}

Tone roundTone(const Grid<float>& heights, int x, int y, const Surface& surface) {
    constexpr double lightAcross = 0.42, lightDown = -0.7, lightFront = 0.58;
    constexpr double glintFrom = 0.94, lightFrom = 0.78, baseFrom = 0.26;
    const double across = (heights.get(x - 1, y) - heights.get(x + 1, y)) / 2;
    const double down = (heights.get(x, y - 1) - heights.get(x, y + 1)) / 2;
    // The cosine between the surface's normal and the light. Flat ground gives 0.58, a base tone;
    // a slope of 1 facing up gives 0.91, light, and one facing down gives -0.08, shadow.
    const double brightness = (across * lightAcross * surface.light + down * lightDown + lightFront) /
                              std::sqrt(across * across + down * down + 1);
    if (surface.form == Surface::Form::Shiny && brightness > glintFrom) return GlintTone;
    if (brightness > lightFrom) return LightTone;
    return brightness > baseFrom ? BaseTone : ShadowTone;
}

/// A pixel that shares its tone with no neighbour takes their commonest one, unless it is a glint.
void dropLonePixels(Tones& tones) {
    tones.forEachSet([&](int x, int y) {
        std::array<int, toneCount> counts{};
        int total = 0;
        for (Step step : neighbours) {
            if (const auto tone = tones.get(x + step.x, y + step.y)) {
                ++counts[*tone];
                ++total;
            }
        }
        const int own = *tones.at(x, y);
        // With fewer than three neighbours in the part, as at tips and in thin lines, a pixel
        // keeps its tone.
        if (own == GlintTone || total < 3 || counts[own] > 0) return;
        // Written in place, so later pixels see the change. On a tie the lowest tone wins.
        tones.at(x, y) = std::max_element(counts.begin(), counts.end()) - counts.begin();
    });
}

}  // namespace

Tones shade(const Mask& mask, const Surface& surface) {
    Tones tones(mask.box());
    const auto fill = [&](auto toneAt) { mask.forEachSet([&](int x, int y) { tones.at(x, y) = toneAt(x, y); }); };
    if (surface.fixedTone) {
        fill([&](int, int) { return *surface.fixedTone; });
    } else if (surface.form == Surface::Form::Plate) {
        fill([&](int x, int y) { return plateTone(mask, x, y, surface); });
    } else if (surface.form == Surface::Form::Chiselled) {
        fill([&](int x, int y) { return chiselledTone(mask, x, y, surface); });
    } else {
        const Grid<float> heights = inflate(mask);
        fill([&](int x, int y) { return roundTone(heights, x, y, surface); });
        dropLonePixels(tones);
    }
    if (surface.toneShift != 0) {
        fill([&](int x, int y) { return std::clamp<int>(*tones.at(x, y) + surface.toneShift, ShadowTone, GlintTone); });
    }
    return tones;
}

}  // namespace bake
