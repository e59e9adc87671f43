/*
 * Checks text from its bytes to its quads: decoding UTF-8, measuring lines, drawing glyphs and
 * reading font files. Most label tests compare the content size or the quads, which come in
 * drawing order and leave out characters that have no picture. The fixture puts a small white
 * picture in its directory, from which the bitmap fonts written by the tests cut their glyphs.
 */
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "tests/support/EngineStage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Quads.h"
#include "tests/support/TempDirectory.h"

using namespace engine;

namespace {

const std::string digitsHeader = "font image=digits.png lineHeight=10\n";
// Code 49 is the digit 1. The pen moves on by 7, although the picture is 4 wide and starts 1 to
// the right of the pen.
const std::string digitOne = "glyph code=49 x=0 y=0 width=4 height=6 left=1 top=3 advance=7\n";

struct Labels : testing::Test, EngineStage {
    Labels() {
        files::setSearchPaths({directory.path()});
        // 8 by 8 pixels of four bytes make the 256.
        directory.write("fonts/digits.png", encodePng({8, 8, std::vector<std::uint8_t>(256, 255)}));
    }

    Label* addLabel(const std::string& text) { return add<Label>(text, TEST_FONT, 30.f); }

    TempDirectory directory;
};

TEST(Utf8, RoundTripsAndReplacesWhatIsInvalid) {
    EXPECT_EQ(decodeUtf8("a×軌😀"), U"a×軌😀");
    EXPECT_EQ(encodeUtf8(U"a×軌😀"), "a×軌😀");
    // In turn: a lone continuation byte, an overlong form, a character cut short, a surrogate, a
    // value beyond U+10FFFF, and a byte that UTF-8 does not use. Each bad byte becomes one
    // replacement character and decoding goes on, so the z survives. The second check lets the
    // text end within the broken sequence.
    for (const std::string bad : {"\x80", "\xC0\xAF", "\xE8\xBB", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(decodeUtf8(bad + "z"), std::u32string(bad.size(), replacementCharacter) + U"z");
        EXPECT_EQ(decodeUtf8(bad), std::u32string(bad.size(), replacementCharacter));
    }
}

TEST_F(Labels, MeasureTheWidestLineByTheirLines) {
    const Size one = addLabel("Hello there")->getContentSize();
    Label* label = addLabel("Hi\nHello there\n");
    // The closing line break opens a third, empty line, which counts towards the height.
    EXPECT_EQ(label->getContentSize(), (Size{one.width, 3 * one.height}));

    label->setLineHeight(50);
    EXPECT_EQ(label->getContentSize().height, 150);
    // Quads 0 and 2 are the H of either line, with the i between them, so they differ by the line
    // height alone.
    EXPECT_EQ(quadsOf(*label)[0].box.y - quadsOf(*label)[2].box.y, 50);

    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size{});
}

TEST_F(Labels, LettersHideAndColourTheirCharactersUntilTheTextIsSetAgain) {
    Label* label = addLabel("é b\nc");
    ASSERT_EQ(label->getStringLength(), 5);
    // Letters are counted in characters, not bytes: é is 0 and the line break is 3. The space and
    // the break have no picture and so no letter, like the indices outside the text.
    for (const int none : {-1, 1, 3, 5}) EXPECT_EQ(label->getLetter(none), nullptr) << none;

    const Ref<Node> first = label->getLetter(0);
    first->setVisible(false);
    label->getLetter(2)->setColor(black);
    const std::vector<Quad> quads = quadsOf(*label);
    ASSERT_EQ(quads.size(), 2);
    EXPECT_EQ(quads[0].color.r, 0);
    EXPECT_EQ(quads[1].color.r, 255);

    // Setting even the same text drops the letters from the label. The Ref keeps the first one
    // alive, but hiding it no longer reaches the text, so all three characters show.
    label->setString(label->getString());
    first->setVisible(false);
    EXPECT_EQ(quadsOf(*label).size(), 3);
    EXPECT_TRUE(label->getChildren().empty());
}

TEST_F(Labels, ShadowsLieBehindAndFadeWithTextThatStandsOnWholePixels) {
    Label* label = addLabel("A");
    label->setPosition(10.3f, 20.6f);
    label->setShadow({.offset = {2, -2}});
    label->setOpacity(100);
    const std::vector<Quad> quads = quadsOf(*label);
    ASSERT_EQ(quads.size(), 2);
    // Quad 0 is drawn first and so lies behind: it is the shadow, moved by its offset from the
    // glyph.
    EXPECT_EQ(quads[0].box.centre() - quads[1].box.centre(), (Vec2{2, -2}));
    EXPECT_EQ(quads[0].color.r, 0);
    EXPECT_EQ(quads[0].color.a, 100);
    // At 10.3 and 20.6 the glyph would fall between pixels, so its quad is moved to whole ones.
    EXPECT_EQ(quads[1].box.x, std::round(quads[1].box.x));
    EXPECT_EQ(quads[1].box.y, std::round(quads[1].box.y));
}

TEST_F(Labels, GlyphsKeepTheirSizeInPointsAndGainPixelsInALargerWindow) {
    const std::shared_ptr<Font> font = loadTrueTypeFont(TEST_FONT, 30);
    const Glyph small = font->glyph(U'H', 1, 0);
    const Glyph large = font->glyph(U'H', 3, 0);
    EXPECT_NEAR(large.area.centre().y, small.area.centre().y, 1);
    EXPECT_NEAR(large.area.height, small.area.height, 2.5);
    // The uv height times the texture's height is the glyph's height in pixels: three for each
    // point at a scale of 3.
    EXPECT_FLOAT_EQ(large.uv.height * large.texture->size().height, 3 * large.area.height);
}

// The faces of one file share what the library opened, and each keeps its own size.
TEST(FontFaces, OfOneFileKeepTheirOwnSizes) {
    // The face is closed again on return, so small and large are measured one after the other, not
    // side by side.
    const auto alone = [](int size) {
        const std::unique_ptr<FontFace> face = FontFace::open(TEST_FONT, size);
        return std::tuple(face->ascent(), face->lineHeight(), face->advance(U'W'), face->glyph(U'g').coverage);
    };
    const auto small = alone(20);
    const auto large = alone(41);
    ASSERT_NE(small, large);

    const std::unique_ptr<FontFace> smallFace = FontFace::open(TEST_FONT, 20);
    const std::unique_ptr<FontFace> largeFace = FontFace::open(TEST_FONT, 41);
    // Asks both open faces in turn, twice, so that each is used after the other. A size shared
    // between them would show in the values.
    for (int round = 0; round < 2; ++round) {
        for (const FontFace* face : {largeFace.get(), smallFace.get()}) {
            const auto& expected = face == smallFace.get() ? small : large;
            EXPECT_EQ(std::tuple(face->ascent(), face->lineHeight(), face->advance(U'W'), face->glyph(U'g').coverage),
                      expected);
        }
    }
}

TEST_F(Labels, TheFallbackFontSuppliesWhatIsMissing) {
    setFallbackFont(TEST_FALLBACK_FONT);
    const std::string onlyInFallback = "ǅ";
    Label* borrowed = addLabel(onlyInFallback);
    Label* native = add<Label>(onlyInFallback, TEST_FALLBACK_FONT, 30.f);
    EXPECT_EQ(borrowed->getContentSize().width, native->getContentSize().width);
    EXPECT_EQ(quadsOf(*borrowed).at(0).box.size(), quadsOf(*native).at(0).box.size());

    // Neither the invalid byte nor a character that the fonts may lack keeps a and b from being
    // drawn.
    EXPECT_GE(quadsOf(*addLabel("a\xFF軌b")).size(), 2);
}

TEST_F(Labels, BitmapFontsPlaceTheirGlyphsAndSkipOthers) {
    directory.write("fonts/digits.fnt", digitsHeader + digitOne);
    Label* label = add<BitmapLabel>("1?1", "fonts/digits.fnt");
    EXPECT_EQ(label->getContentSize(), (Size{14, 10}));
    ASSERT_EQ(quadsOf(*label).size(), 2);
    // The unknown ? takes no room, so the second 1 starts at 7, plus 1 to its left edge. Its upper
    // edge is 3 below the line's, which puts its lower edge at 10 - 3 - 6 = 1.
    EXPECT_EQ(quadsOf(*label)[1].box, (Rect{8, 1, 4, 6}));
}

TEST_F(Labels, ADamagedFontIsNamedAndShowsNothing) {
    // cut.fnt ends after width=4, and in outside.fnt the glyph would reach x = 6 + 4 = 10 in a
    // picture 8 wide.
    const std::pair<std::string, std::string> fonts[] = {
        {"junk.ttf", "not a font"},
        {"empty.fnt", ""},
        {"headless.fnt", digitOne + digitOne},
        {"cut.fnt", digitsHeader + digitOne.substr(0, 30)},
        {"outside.fnt", digitsHeader + "glyph code=49 x=6 y=0 width=4 height=6 left=1 top=3 advance=7"},
        {"pictureless.fnt", "font image=none.png lineHeight=10\n" + digitOne},
    };
    for (const auto& [name, bytes] : fonts) {
        const LogCapture log;
        const std::string file = "fonts/" + name;
        directory.write(file, bytes);
        Label* label = name.ends_with(".ttf") ? add<Label>("1", file, 30.f) : add<BitmapLabel>("1", file);
        EXPECT_TRUE(log.contains(name)) << name;
        EXPECT_EQ(label->getString(), "1");
        EXPECT_TRUE(quadsOf(*label).empty()) << name;
    }
}

}  // namespace
