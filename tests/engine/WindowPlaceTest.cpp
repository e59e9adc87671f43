/*
 * Checks where the game's window goes: a new one is sized and centred on its display, a remembered
 * one is kept as far as the displays allow. Choosing a place works on plain numbers, so the
 * displays here are made up. Writing and reading a place is tried apart from that, through a
 * temporary directory.
 */
#include <gtest/gtest.h>

#include "engine/sdl/WindowPlace.h"
#include "tests/support/TempDirectory.h"

namespace engine {

// GoogleTest looks for PrintTo in the namespace of the type, so both stand in engine. Failures
// then show sizes and places instead of raw bytes.
void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << rect.width << "x" << rect.height << " at " << rect.x << "," << rect.y;
}
void PrintTo(const WindowPlace& place, std::ostream* out) {
    PrintTo(place.frame, out);
    *out << (place.fullScreen ? " in full screen" : "");
}

}  // namespace engine

namespace {

using engine::DisplayArea;
using engine::PixelRect;
using engine::WindowPlace;

constexpr engine::Size design{1136, 640};

// The whole area and its usable part are the same, as on a display without panels.
DisplayArea screen(int width, int height) {
    return {{0, 0, width, height}, {0, 0, width, height}};
}

TEST(WindowPlace, ANewWindowIsTheLargestOfTheGamesShapeThatFitsWithAMarginAndIsCentred) {
    struct Case {
        const char* what;
        DisplayArea display;
        PixelRect frame;
    };
    // The tighter side sets the size: 1024 less 30 on either side is 964, and 964 * 640 / 1136
    // gives 543. Centring leaves (768 - 543) / 2 above, cut to 112. With a panel the usable part
    // counts, so y is measured from 32.
    const Case cases[] = {
        {"a small screen", screen(1024, 768), {30, 112, 964, 543}},
        {"a large one", screen(3840, 2160), {155, 86, 3529, 1988}},
        {"one with a panel at the top", {{0, 0, 1920, 1080}, {0, 32, 1920, 1048}}, {102, 73, 1715, 966}},
        {"a second screen to the right", {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}}, {1960, 174, 1200, 676}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const WindowPlace place = chooseWindowPlace(design, {each.display}, std::nullopt);
        EXPECT_EQ(place.frame, each.frame);
        EXPECT_FALSE(place.fullScreen);
        const PixelRect& usable = each.display.usable;
        EXPECT_LE(place.frame.x + place.frame.width, usable.x + usable.width);
        EXPECT_LE(place.frame.y + place.frame.height, usable.y + usable.height);
    }
}

TEST(WindowPlace, ARememberedPlaceIsKeptWhileItIsOnADisplayAndWithinIt) {
    const std::vector<DisplayArea> two{screen(1024, 768), {{1024, 0, 1920, 1080}, {1024, 0, 1920, 1080}}};
    struct Case {
        const char* what;
        WindowPlace remembered;
        WindowPlace chosen;
    };
    // A place on no display is centred on the first one: (1024 - 800) / 2 = 112. One that hangs
    // over an edge is pushed back inside, to 1024 - 800 = 224, and stays in full screen. A frame
    // that fits keeps its own shape, even when it is not the design's.
    const Case cases[] = {
        {"on the first", {{40, 50, 800, 450}, true}, {{40, 50, 800, 450}, true}},
        {"on the second", {{1500, 100, 1300, 700}}, {{1500, 100, 1300, 700}}},
        {"on none: the size stays, the place goes", {{5000, 3000, 800, 450}}, {{112, 159, 800, 450}}},
        {"larger than its display", {{-100, -100, 1400, 1000}}, {{0, 0, 1024, 768}}},
        {"partly off its display", {{500, -30, 800, 450}, true}, {{224, 0, 800, 450}, true}},
        {"smaller than can be read", {{10, 10, 100, 50}}, {{10, 10, 710, 400}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(chooseWindowPlace(design, two, each.remembered), each.chosen);
    }
}

TEST(WindowPlace, TheLeastSizeIsReadableButNeverMoreThanFits) {
    EXPECT_EQ(smallestFrame(design, screen(1920, 1080)), (PixelRect{0, 0, 710, 400}));
    // The least width of 710 does not fit into 640, so the largest frame that does takes its
    // place, with at least 24 free on either side.
    EXPECT_EQ(smallestFrame(design, screen(640, 480)), fittedFrame(design, screen(640, 480)));
    EXPECT_LE(smallestFrame(design, screen(640, 480)).width, 640 - 2 * 24);
}

TEST(WindowPlace, IsWrittenDownAndReadBackAndAnythingElseIsNoPlace) {
    const TempDirectory directory;
    // The negative x comes back unchanged, as reading does not ask about displays.
    const WindowPlace place{{-20, 35, 960, 541}, true};
    ASSERT_TRUE(writeWindowPlace(directory.path() / "window.txt", place));
    EXPECT_EQ(engine::readWindowPlace(directory.path() / "window.txt"), place);

    // In turn: nothing, missing entries, a width of zero, keys in another order, and a letter for
    // a number.
    for (const char* text : {"", "x 1\ny 2\nwidth 3\n", "x 1 y 2 width 0 height 4 fullScreen 0",
                             "y 1 x 2 width 3 height 4 fullScreen 0", "x a y 2 width 3 height 4 fullScreen 0"}) {
        EXPECT_FALSE(engine::readWindowPlace(directory.write("bad.txt", text))) << text;
    }
    EXPECT_FALSE(engine::readWindowPlace(directory.path() / "absent.txt"));
}

}  // namespace
