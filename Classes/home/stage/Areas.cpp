/*
 * Holds the fixed look of the nine areas and answers two questions about it: what an area looks
 * like, and how its map is tinted at a given stage. Everything is a compile-time constant, and the
 * spans in `areas` point at the position arrays above it, which live as long as the program. Area
 * and place count from 1, so both lookups subtract one.
 */
#include "Classes/home/stage/Areas.h"

#include <algorithm>
#include <array>

#include "Classes/common/Constants.h"

using engine::Color;
using engine::Vec2;

namespace {

// The order is that of the stages: the third entry here is the place of stage 13. The map also
// takes the number of entries as the number of stages in the area.
constexpr Vec2 icons1[] = {{130, 170}, {300, 220}, {467, 140}, {645, 185}, {840, 250}};
constexpr Vec2 icons2[] = {{133, 280}, {260, 150}, {427, 210}, {595, 250}, {770, 290}, {853, 150}};
constexpr Vec2 icons3[] = {{133, 140}, {280, 280}, {390, 153}, {550, 120}, {660, 270}, {770, 120}, {880, 290}};
constexpr Vec2 icons4[] = {{133, 280}, {250, 190}, {400, 230}, {540, 120}, {640, 250}, {790, 280}, {880, 120}};
constexpr Vec2 icons5[] = {{133, 120}, {280, 170}, {437, 210}, {570, 260}, {630, 130}, {780, 180}, {880, 280}};
constexpr Vec2 icons6[] = {{133, 283}, {267, 187}, {400, 120}, {547, 147}, {600, 280}, {750, 245}, {885, 295}};
constexpr Vec2 icons7[] = {{133, 280}, {240, 180}, {370, 140}, {510, 120},
                           {650, 143}, {783, 187}, {900, 280}, {500, 290}};
constexpr Vec2 icons8[] = {{133, 110}, {280, 140}, {420, 100}, {580, 130},
                           {480, 230}, {615, 280}, {755, 250}, {880, 320}};
constexpr Vec2 icons9[] = {{140, 300}, {230, 160}, {370, 100}, {430, 260}, {530, 170},
                           {650, 115}, {750, 230}, {860, 135}, {890, 325}};

constexpr Color paleGreen{247, 255, 247};

constexpr std::array<Area, lastArea> areas{{
    {"Southwestern Sky", engine::white, icons1},
    {"Thunderclap Sky", {240, 240, 252}, icons2},
    {"Spirit Kingdom “Elvheim”", {230, 230, 230}, icons3},
    {"Beast Kingdom “Lemuria”", paleGreen, icons4},
    {"Imperial Kingdom “Yusdaril”", {240, 240, 255}, icons5},
    {"Furthermost Sky", paleGreen, icons6},
    {"Underworld City “Helsgard”", paleGreen, icons7},
    {"Heaven “Vanaheimr”", paleGreen, icons8},
    {"Other World “Forsetia”", paleGreen, icons9},
}};

// One tint for each place: the light grows up to stage 95, whose 255s leave the picture as drawn,
// and fades again up to stage 98.
constexpr std::array<Color, maxStagesInArea> lastAreaTints{{
    {180, 150, 180},
    {185, 185, 200},
    {210, 210, 220},
    {230, 230, 240},
    {255, 255, 255},
    {210, 180, 190},
    {180, 120, 140},
    {100, 90, 110},
    engine::white,  // the last stage has a map of its own
}};

// Compares the number of icons of each area with `stageCounts` in order. A difference in length
// between the two lists fails as well.
static_assert(std::ranges::equal(areas, stageCounts, {}, [](const Area& area) { return std::ssize(area.icons); }),
              "each stage of an area has its place on the map");

}  // namespace

const Area& areaInfo(int area) {
    // `at` throws for an area outside 1 to 9; 0 becomes a huge unsigned index and is caught too.
    return areas.at(area - 1);
}

Color mapTint(int stage) {
    // Stage 93 takes the third tint. The test for the place keeps 90 from reading index -1, and
    // stage 34 is white like all of the earlier areas.
    return areaOf(stage) == lastArea && placeOf(stage) > 0 ? lastAreaTints[placeOf(stage) - 1] : engine::white;
}
