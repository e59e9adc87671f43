/*
 * Proves on real pixels that a page cannot be read behind a box. Each case prepares a page, notes
 * where its words stand, opens a box and takes a screenshot; the parts of those words that the box
 * leaves uncovered must then have no sharp edges. The cases are data, with the steps held as
 * lambdas that get the running test.
 */
#include <cstdlib>
#include <functional>

#include "engine/Director.h"
#include "tests/home/ListTest.h"
#include "tools/soak/FaultyDisk.h"

namespace {

/// How sharply the brightness of `area` (design coordinates, y upwards) changes from one pixel to the next, on average:
/// letters are strokes of a few pixels, a blurred page has none.
double sharpness(const engine::Image& image, const engine::Rect& area) {
    const auto luminance = [&image](int x, int y) {
        // Four bytes to a pixel, with row 0 at the top of the picture.
        const std::uint8_t* pixel = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
        return 0.3 * pixel[0] + 0.59 * pixel[1] + 0.11 * pixel[2];
    };
    const int left = std::max(0, static_cast<int>(area.x));
    // Stops one column short of the edge, because the loop also reads the pixel at x + 1.
    const int right = std::min(image.width - 1, static_cast<int>(area.maxX()));
    // Turns the y axis over, taking one design unit as one pixel: in a picture 640 high, an area
    // from y 100 to 120 covers rows 520 to 539.
    const int top = std::max(0, image.height - static_cast<int>(area.maxY()));
    const int bottom = std::min(image.height, image.height - static_cast<int>(area.y));
    double change = 0;
    int steps = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x, ++steps) change += std::abs(luminance(x + 1, y) - luminance(x, y));
    }
    // An area wholly outside the picture has no steps and gives 0 instead of dividing by zero.
    return steps ? change / steps : 0;
}

/// The parts of `area` that lie to the left, right, below and above `box`, those large enough to hold a word.
std::vector<engine::Rect> outside(const engine::Rect& area, const engine::Rect& box) {
    // A side on which nothing sticks out gets a width or height of zero or less, which the size
    // check below drops. For a word from x 100 to 200 and a box from 150 to 600, the left piece is
    // 50 wide and the right one -400. Pieces may overlap at the corners.
    const std::vector<engine::Rect> pieces{
        {area.x, area.y, std::min(area.maxX(), box.x) - area.x, area.height},
        {std::max(area.x, box.maxX()), area.y, area.maxX() - std::max(area.x, box.maxX()), area.height},
        {area.x, area.y, area.width, std::min(area.maxY(), box.y) - area.y},
        {area.x, std::max(area.y, box.maxY()), area.width, area.maxY() - std::max(area.y, box.maxY())},
    };
    std::vector<engine::Rect> large;
    for (const engine::Rect& piece : pieces) {
        if (piece.width >= 24 && piece.height >= 12) large.push_back(piece);
    }
    return large;
}

// The using lines make these protected helpers public, since the lambdas in `boxes` are not
// members of the fixture.
class ModalBoxesTest : public ListTest {
public:
    using ListTest::openTab;
    using ListTest::own;
    using ListTest::returnFromRun;
    using ListTest::tap;
    using ListTest::tapButton;
    using ListTest::tapRow;
    using ListTest::wait;
};

struct Box {
    const char* name;
    std::function<void(ModalBoxesTest&)> prepare;
    std::function<void(ModalBoxesTest&)> open;
    const char* boxFrame;                    ///< what the box is drawn with
    std::vector<std::string> letteredArt{};  ///< pictures of the page that hold words
};

// Also supplies the last part of each test's name, so every `name` must be unique and made of
// letters, digits or underscores.
void PrintTo(const Box& box, std::ostream* out) {
    *out << box.name;
}

class BehindABox : public ModalBoxesTest, public testing::WithParamInterface<Box> {};

TEST_P(BehindABox, NoWordOfThePageCanBeRead) {
    const Box& box = GetParam();
    startHome();
    box.prepare(*this);
    wait(1);
    // Taken before the box opens, so that the box's own words are not among those that must
    // vanish.
    const Look page = look();
    std::vector<engine::Rect> words;
    for (const Look::Text& text : page.texts) words.push_back(text.rect);
    for (const std::string& frame : box.letteredArt) {
        ASSERT_TRUE(page.sprite(frame)) << frame;
        words.push_back(page.sprite(frame)->rect);
    }

    box.open(*this);
    wait(1);
    const Look boxed = look();
    ASSERT_TRUE(boxed.sprite(box.boxFrame));
    const engine::Rect boxArea = boxed.sprite(box.boxFrame)->rect;
    const engine::Image image = engine::director().screenshot();
    int beside = 0;
    for (const engine::Rect& area : words) {
        for (const engine::Rect& piece : outside(area, boxArea)) {
            ++beside;
            // On a brightness scale of 0 to 255, neighbouring pixels may differ by less than 2 on
            // average.
            EXPECT_LT(sharpness(image, piece), 2) << "words read at " << piece.x << ", " << piece.y;
        }
    }
    // Guards against a box that covers nearly everything, which would leave nothing to measure.
    EXPECT_GT(beside, 3);
}

const Box boxes[] = {
    {.name = "NotSaved",
     .prepare =
         [](ModalBoxesTest& test) {
             test.own(2, 2);
             test.openTab(Tab::Equipment);
             test.tap(140, 473);
             test.tapRow("Dagger");
         },
     .open =
         [](ModalBoxesTest& test) {
             // Lives until the end of this lambda, so it is in place for both the tap and the half
             // second after it.
             const soak::FaultyDisk disk(soak::DiskFault::Breakdown, 0, ENOSPC);
             test.tapButton(HomeTag::BtnOk);
             test.wait(0.5);
         },
     .boxFrame = "msgBox.png"},
    {.name = "PrizeReveal",
     .prepare = [](ModalBoxesTest& test) { test.openTab(Tab::Arena); },
     .open = [](ModalBoxesTest& test) { test.returnFromRun(Town::Town1, 2); },
     .boxFrame = "prizeCard.png",
     .letteredArt = {"prizeBoard1.png"}},
    {.name = "NameDialog",
     .prepare = [](ModalBoxesTest& test) { test.openTab(Tab::Character); },
     .open = [](ModalBoxesTest& test) { test.tapButton(HomeTag::BtnName); },
     .boxFrame = "inputDialog.png"},
};

INSTANTIATE_TEST_SUITE_P(, BehindABox, testing::ValuesIn(boxes), testing::PrintToStringParamName());

}  // namespace
