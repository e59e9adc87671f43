/*
 * Tests the picture language by comparing text. `draw` reads a source after a fixed palette,
 * renders its last picture and returns a character for each pixel, or the message of a fault in
 * its place, so drawings and faults are checked through the same call. Where a case has several
 * pictures, the earlier ones are there to be placed by the last. Only the expression test goes
 * round this and evaluates its texts in an environment.
 */
#include <gmock/gmock.h>

#include "tools/bake/language/Expression.h"
#include "tools/bake/output/Rendering.h"

namespace {

using testing::HasSubstr;

/// Each tone's red byte is the character that stands for it: digits for `red`, small letters for `blue`.
constexpr char palette[] = R"(
ramp red 300000 310000 320000 330000 340000
ramp blue 610000 620000 630000 640000 650000
ramp ink 230000 230000 230000 230000 230000
)";

/// The tiles of a source's last picture, with `/` between rows; or else its faults.
std::string draw(const std::string& source) {
    bake::Library library;
    library.read(palette, "palette.art");
    try {
        library.read(source, "test.art");
    } catch (const bake::SourceError& error) {
        return error.what();
    }
    const bake::Picture* picture = library.allPictures().back();
    bake::Report report;
    const bake::Renderings renderings = bake::render(library, {picture}, report);
    // Faults in reading are thrown, those met in rendering gather in the report. A warning
    // replaces the drawing too, so a case whose pixels match gave none.
    if (!report.errors.empty()) return *report.errors.begin();
    if (!report.warnings.empty()) return *report.warnings.begin();

    const bake::Bitmap bitmap = bake::joinTiles(*picture, renderings.at(picture));
    std::string text;
    bitmap.box().forEach([&](int x, int y) {
        // The box is visited row by row, so a new row begins at x 0.
        if (x == 0 && y > 0) text += '/';
        text += bitmap.get(x, y) ? static_cast<char>(bitmap.get(x, y).red) : '.';
    });
    return text;
}

void expectDrawings(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [source, pixels] : cases) EXPECT_EQ(draw(source), pixels) << source;
}

TEST(Expression, Evaluates) {
    bake::Environment environment;
    environment.variables.bind("hand", bake::Point{3, 4});
    // Some cases pin down order and rounding: 1+18-4-5 is 10 only when subtraction goes from the
    // left, and -1%3 takes the sign of the divisor. The index of `nth` counts from 0 and wraps, so
    // 4 among three values picks the second, `blue`.
    const std::pair<const char*, const char*> cases[] = {
        {"1+2*3^2-4-5", "10"},
        {"-1%3", "2"},
        {"hand*2+(1, -1)", "7,7"},
        {"hand.y>=4&&!(1>2)", "1"},
        {"nth(4,red,blue,hand)", "blue"},
        {"if(none,1,hand)", "3,4"},
        {"\"hand\"", "hand"},
        {"face.{hand.x+1}", "face.4"},
        {"mix(hand,(5,8),.5)", "4,6"},
    };
    for (const auto& [expression, value] : cases) EXPECT_EQ(environment.evaluate(expression).text(), value);
    for (const char* faulty : {"1/0", "red+1", "hand+(1,2,3)", "1+", "min(1)", "nosuch(1)"}) {
        EXPECT_THROW(environment.evaluate(faulty), std::runtime_error) << faulty;
    }
}

TEST(Language, PaintsShapes) {
    // Without `bleed` a shape gets an ink outline, shown as `#`, unless `!` follows its tone. A
    // shape also shades what lies under its lower edge: below the blue row, red3 drops to 0 and
    // then to 2. `blue^` changes the ramp but keeps the tone, turning `3` into `d`, and leaves
    // empty pixels empty. A `|` mirrors across the picture.
    expectDrawings({
        {"picture a 4 3: red2 r 1 1 2 1", ".##./#22#/.##."},
        {"picture a 4 3: red2! r 1 1 2 1", "..../.22./...."},
        {"picture a 5 1 bleed: red2 r 0 0 5 1 ; -r 1 0 1 1 ; &r 0 0 4 1", "2.22."},
        {"picture a 3 3 bleed: red= r 0 0 3 3", "333/122/111"},
        {"picture a 1 4 bleed\n red3 r 0 0 1 4\n blue2 r 0 0 1 1", "c/0/2/3"},
        {"picture a 4 1 bleed\n red3 r 1 0 2 1\n blue^ r 0 0 2 1\n darken r 2 0 2 1", ".d2."},
        {"picture a 4 1 bleed\n red2 r 0 0 2 1\n clip: blue2 r 1 0 3 1\n erase l 0 0", ".c.."},
        {"picture a 4 1 bleed: red0,red4 r 0 0 4 1 dir=0 bands=2", "0044"},
        {"picture a 4 1 wrap: clip r 3 0 2 1: red2 r 2 0 4 1", "2..2"},
        {"picture a 5 1 bleed: px| 0 0 red,blue 1A A=blue4", "1e.e1"},
        {"picture a 5 1 bleed: red2| l 1 0", ".2.2."},
    });
}

TEST(Language, LightsRoundPartsFromTheFrontEvenWhenFlipped) {
    const std::string ball = draw("picture a 12 12 bleed: red e 6 6 6");
    // A row is 12 pixels and a `/`, so the pixel at 8,2 is character 34.
    const auto tone = [](const std::string& pixels, int x, int y) { return pixels.at(y * 13 + x); };
    EXPECT_EQ(tone(ball, 8, 2), '3');
    EXPECT_EQ(tone(ball, 3, 9), '1');
    const std::string flipped = draw("picture a 12 12 bleed flip: red e 6 6 6");
    EXPECT_NE(flipped, ball);
    // The flip mirrors the finished shading, so the light changes sides with the shape.
    bake::Box{0, 0, 12, 12}.forEach([&](int x, int y) { EXPECT_EQ(tone(flipped, 11 - x, y), tone(ball, x, y)); });
}

TEST(Language, ComposesParts) {
    // Colour swaps apply from the inside out, each one once: `two` draws red1 and blue1, its own
    // swap makes both blue, and the picture's swap turns both red, hence `11`. Nested offsets add
    // up, 2 and 2 to 4. A table shorter than the strip starts again, so the fourth tile is red1
    // like the first. The tile and swap given to one `place` do not carry over to the next.
    expectDrawings({
        {"part dot x c=red: c2~ l x 0\npicture a 4 1 bleed\n dot 0\n dot 1 blue @2,0", "2..c"},
        {"part two: px 0 0 red,blue 16\npicture a 2 1 bleed red=blue blue=red: two red=blue", "11"},
        {"part far: group @2,0: content\npicture a 6 1 bleed: far: far: red2 l 0 0", "....2."},
        {"picture a 2 1 bleed\n absent?\n else: red2 l 0 0\n else: red2 l 1 0", "2."},
        {"picture a 2 2 bleed: px 0 0 red 12 rot=90", ".1/.2"},
        {"picture a 4 1 bleed: repeat 2 2 0: red{i}~ l 0 0", "0.1."},
        {"picture a_2_2 1 1 bleed\n table tile c\n  red1\n  blue1\n  red4\n c l 0 0", "1b/41"},
        {"picture a 2 1 bleed: px 0 0 red 12\npicture b 3 1 bleed: place a @1,0 red=blue", ".bc"},
        {"picture a_2 1 1 bleed: red{tile} l 0 0\n"
         "picture b 4 1 bleed\n place a_2\n place a_2 @1,0 tile=1\n place a_2 @2,0 tile=1 red=blue\n place a_2 @3,0",
         "01b0"},
        {"picture a 4 1 bleed: scatter 9 r 1 0 2 1 gap=1: red2~ l 0 0", ".22."},
    });
}

TEST(Language, SortsAModelByDepthAndHidesItsFarMarkings) {
    // The second tile is turned by 180 degrees. Red is at the front in the first and blue in the
    // second, though blue comes last in the source both times.
    const std::string balls = "picture a_2 1 1 bleed: model tile*180 tilt=0\n red2 e 0 0 1 3\n blue2 e 0 0 -1 3";
    EXPECT_EQ(draw(balls), "2c");
    // The marking sits on the front of the ball, so the half turn hides it behind the red.
    const std::string eye = "picture a_2 1 1 bleed: model tile*180 tilt=0 @.5,.5\n red2 e 0 0 0 3\n px 0 0 3 blue 4";
    EXPECT_EQ(draw(eye), "e2");
}

TEST(Language, NamesTheFileAndLineOfAFault) {
    // Blank lines and notes count as lines, and a fault inside a part is placed where the part is
    // written, not where it is drawn. In the last case the rectangle ends at the picture's edge,
    // so its outline is what sticks out by 1.
    const std::pair<const char*, const char*> cases[] = {
        {"\npicture a 4 4\n  # note\n  mauve e 1 1 1", "test.art:4: 'mauve' is not a ramp"},
        {"part p: red e 1 1\npicture a 4 4: p", "test.art:1: 'e' takes"},
        {"picture a 4 4: red e 2 2 1 aplha=1", "test.art:1: 'aplha' is not a setting"},
        {"picture a 4 4: red e (1 1 1", "test.art:1: a bracket"},
        {"part loop: loop\npicture a 4 4: loop", "test.art:1: a part or a picture draws itself"},
        {"picture a 4 4: place a", "test.art:1: a part or a picture draws itself"},
        {"picture a 4 4: for x 0 1 0: red l x 0", "test.art:1: this loop is too long"},
        {"picture btn_ok 4 4", "test.art:1: an underscore makes a strip"},
        {"picture a 4 4: red r 1 1 3 1", "test.art:1: a is cut off: right 1"},
    };
    for (const auto& [source, message] : cases) EXPECT_THAT(draw(source), HasSubstr(message));
}

}  // namespace
