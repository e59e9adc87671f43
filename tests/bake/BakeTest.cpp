/*
 * Runs the asset baker on a small project in a temporary directory and reads the results back,
 * with the engine's own decoders where a format has one. The fixture writes a few sources, a test
 * adds to them or overwrites them with `write`, and `run` bakes. A later `run` in the same test
 * finds the output of the earlier ones, which the tests of rebuilding depend on. The last two
 * tests need no project: they try the atlas packer and the texture archive directly.
 */
#include <gmock/gmock.h>

#include "engine/render/Caches.h"
#include "tests/support/TempDirectory.h"
#include "tools/bake/output/Atlas.h"
#include "tools/bake/output/Bake.h"
#include "tools/bake/output/ContactSheet.h"
#include "tools/bake/output/Disk.h"
#include "tools/bake/paint/Random.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class BakeTest : public testing::Test {
protected:
    BakeTest() {
        directory.write("assets/fonts/RobotoCondensed-Regular.ttf", bake::readFile(CONDENSED_FONT));
        write("palette.art", "ramp red ff0000\nramp ink 000000\nramp white ffffff");
        write("parts.art", "part ball: red e W/2 H/2 3");
        // The `?` lets a part be absent: no source defines `hat` until a test adds one.
        write("one.art", "picture ball 8 8 sheets=one\n ball\n hat?");
        write("two.art", "picture sky 10x7 scale=3 bleed sheets=two: red2 r 0 0 W H");
    }

    void write(const std::string& name, std::string_view text) { directory.write("art/" + name, text); }
    std::string asset(const std::string& name) const { return bake::readFile(project.assets / name); }
    // Returns the names of the files written. The assignment empties the report and passes on the
    // member itself, so afterwards it holds this run's faults alone.
    std::set<std::string> run() { return bake::bakeAssets(project, report = {}); }

    // Declared before `project`, which takes its paths from it.
    TempDirectory directory;
    bake::Project project{directory.path() / "art", directory.path() / "assets", {1, 2, 3, 4}};
    bake::Report report;
};

TEST_F(BakeTest, StoresABackdropSmallWithItsExactSize) {
    run();
    EXPECT_THAT(asset("sheets/two.plist"),
                AllOf(HasSubstr("<key>sky.png</key>"), HasSubstr("<key>width</key>\n<integer>4<"),
                      HasSubstr("<key>scale</key>\n<integer>3<"), HasSubstr("<key>pointWidth</key>\n<integer>10<")));
    const auto texture = engine::decodeTextureArchive(asset("sheets/two.pvr.ccz"), project.key);
    ASSERT_TRUE(texture);
    // A 10x7 picture at scale 3 is stored in 4 by 3 pixels, rounded up, and the ring of one pixel
    // round it makes 6 by 5.
    EXPECT_EQ(std::pair(texture->width, texture->height), std::pair(6, 5));
}

TEST_F(BakeTest, BakesOnlyWhatChangedAndAlwaysAlike) {
    const auto sheetOne = ElementsAre("sheets/one.plist", "sheets/one.pvr.ccz");
    run();
    const std::string first = asset("sheets/one.pvr.ccz");
    EXPECT_THAT(run(), IsEmpty());

    // A lost output is made again, together with the plist of its sheet, and comes out byte for
    // byte the same.
    std::filesystem::remove(project.assets / "sheets/one.pvr.ccz");
    EXPECT_THAT(run(), sheetOne);
    EXPECT_EQ(asset("sheets/one.pvr.ccz"), first);

    // The change is in a part, not in a picture's own source, and still reaches the one sheet that
    // draws it.
    write("parts.art", "part ball: red e W/2 H/2 2");
    EXPECT_THAT(run(), sheetOne);
    // Nothing that was read before has changed here. The sheet is rebuilt because its picture had
    // looked for `hat` and found none.
    write("hats.art", "part hat: white r 2 1 4 1");
    EXPECT_THAT(run(), Contains("sheets/one.pvr.ccz"));

    // A sheet that has lost its last picture is deleted.
    write("two.art", "");
    run();
    EXPECT_FALSE(std::filesystem::exists(project.assets / "sheets/two.plist"));
}

TEST_F(BakeTest, AFaultHoldsUpOnlyItsOwnSheetUntilItIsMended) {
    // The first source draws an unknown part, the second takes a name that one.art already uses.
    // Both are blamed on three.art and hold back sheet one, to which all these pictures belong.
    for (const char* faulty : {"picture a 4 4 sheets=one: absent", "picture ball 4 4 sheets=one"}) {
        write("three.art", faulty);
        EXPECT_THAT(run(), Not(Contains("sheets/one.plist")));
        EXPECT_THAT(report.errors, ElementsAre(HasSubstr("three.art:1: ")));
    }
    EXPECT_THAT(asset("sheets/two.plist"), Not(IsEmpty()));
    write("three.art", "");
    EXPECT_THAT(run(), Contains("sheets/one.plist"));
}

TEST_F(BakeTest, MakesLooseImagesFontsAndParticles) {
    write("more.art", R"(
picture dir/ok.png 60x30 scale=3: label "OK" 10 5 20 font=condensed
font tall 6 8 scale=2 chars="12" spacing=1 bleed: red2 r 1 2 if(char=="1",1,3) 4)");
    write("fire.particles", "system fire\n rate 5\n life 1 0.2\nsystem low like fire\n rate 2");
    write("down.pu", "script");
    run();
    EXPECT_THAT(report.errors, IsEmpty());

    const auto image = engine::decodePng(asset("dir/ok.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(std::pair(image->width, image->height), std::pair(60, 30));
    EXPECT_THAT(image->rgba, Contains(255));
    // The second text fits the glyph `2`, which is 3 cells wide and 4 high and starts at row 2.
    // Scale 2 makes that 6 by 8 with a top of 4, the empty column on its left is trimmed, and the
    // spacing of 1 brings the advance to 7. Eight rows give the line height of 16.
    EXPECT_THAT(asset("fonts/tall.fnt"), AllOf(HasSubstr("font image=tall.png lineHeight=16\nglyph code=49"),
                                               HasSubstr("width=6 height=8 left=0 top=4 advance=7")));
    // The life comes from `fire` through `like`, the rate is the system's own.
    EXPECT_THAT(asset("particle/low.plist"), AllOf(HasSubstr("<string>1 0.2<"), HasSubstr("<real>2<")));
    EXPECT_EQ(asset("particle3D/scripts/down.pu"), "script");
}

TEST_F(BakeTest, GivesEachSourceOfASheetPagesOfItsOwnAndSplitsALargeOne) {
    write("three.art", "picture cube 8 8 sheets=one\n ball");
    write("four.art",
          "pictures sheets=one bleed\npicture big1 300 300: red2 r 0 0 W H\n"
          "picture big2 300 300: red2 r 0 0 W H");
    run();
    ASSERT_THAT(report.errors, IsEmpty());

    engine::TextureCache textures;
    textures.setArchiveKey(project.key);
    engine::FrameCache frames(textures);
    const std::filesystem::path sheets = project.assets / "sheets";
    EXPECT_THAT(frames.addSheet(sheets / "one.plist", sheets / "one.pvr.ccz"),
                testing::UnorderedElementsAre("ball.png", "cube.png", "big1.png", "big2.png"));
    std::set<const engine::Texture*> pages;
    for (const char* name : {"ball.png", "cube.png", "big1.png", "big2.png"}) {
        pages.insert(frames.find(name)->texture.get());
    }
    // One page each for one.art and three.art, and two for four.art, whose big pictures do not
    // share one.
    EXPECT_EQ(pages.size(), 4);
    // The frame leaves out the ring that surrounds it on the page.
    EXPECT_EQ(frames.find("big2.png")->rect.width, 300);
}

TEST_F(BakeTest, AContactSheetShowsOnlyWhatIsAskedFor) {
    const bake::Library library = bake::loadLibrary(project, report);
    const auto widthOf = [&](const std::string& pattern) {
        return bake::makeContactSheet(library, {.patterns = {pattern}}, report).width();
    };
    EXPECT_LT(widthOf("sheet:one"), widthOf("*"));
    // The path of a source and a pattern for names both pick `ball` alone, hence the same width.
    EXPECT_EQ(widthOf(project.art / "one.art"), widthOf("ba*"));
    EXPECT_THROW(widthOf("absent"), std::runtime_error);
}

TEST(Atlas, PacksTightlyWithoutOverlapAndRingsEachPicture) {
    bake::Random random;
    std::vector<bake::Bitmap> pictures;
    int area = 0;
    for (std::uint8_t i = 0; i < 100; ++i) {
        bake::Bitmap& picture = pictures.emplace_back(20 + random.below(60), 20 + random.below(60));
        // One flat colour for each picture, with its index as red, so that a pixel taken by a
        // neighbour shows up.
        picture.box().forEach([&](int x, int y) { picture.at(x, y) = {i, 0, 0, 255}; });
        area += picture.width() * picture.height();
    }
    // A duplicate, added after the area is summed: it has to share the first picture's place and
    // take no room of its own.
    pictures.push_back(pictures.front());

    const bake::Atlas atlas = bake::packAtlas(pictures);
    int wrong = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Growing the box by one takes in the ring, which must repeat the picture's colour.
        atlas.places[i].grown(1).forEach(
            [&](int x, int y) { wrong += atlas.bitmap.get(x, y) != pictures[i].get(0, 0); });
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(atlas.places.back().left, atlas.places.front().left);
    EXPECT_LT(atlas.bitmap.width() * atlas.bitmap.height(), area * 1.3);
    // At the full width of a texture there is no room left for the ring.
    EXPECT_THROW(bake::packAtlas({bake::Bitmap(engine::maxTextureSide, 1)}), std::runtime_error);
}

TEST(TextureArchive, OpensOnlyWholeAndWithItsKey) {
    const engine::TextureKey key{1, 2, 3, 4};
    const engine::Image image{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
    const std::string archive = engine::encodeTextureArchive(image, key);
    EXPECT_EQ(engine::decodeTextureArchive(archive, key).value().rgba, image.rgba);
    EXPECT_FALSE(engine::decodeTextureArchive(archive, {1, 2, 3, 5}));
    // Each byte in turn has its lowest bit flipped, and the archive is cut at each length from 0
    // to one short of whole, so damage anywhere must be noticed.
    for (std::size_t i = 0; i < archive.size(); ++i) {
        std::string damaged = archive;
        damaged[i] ^= 1;
        EXPECT_FALSE(engine::decodeTextureArchive(damaged, key)) << i;
        EXPECT_FALSE(engine::decodeTextureArchive(archive.substr(0, i), key)) << i;
    }
}

}  // namespace
