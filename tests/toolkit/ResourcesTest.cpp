/*
 * Checks how the toolkit loads sheets and loose images, what it hands out for missing names, and
 * how it lets go of it all. Tests write small assets, load them through `util`, and then look at
 * tile counts, use counts, the log and the engine's list of missing names. That list is emptied
 * when taken, so each check sees what was asked for since the last one.
 */
#include "engine/particles/ParticleSystem.h"
#include "tests/toolkit/ToolkitTest.h"

namespace {

using testing::ElementsAre;
using Resources = ToolkitTest;

TEST_F(Resources, FrameNamesDeclareStrips) {
    // The numbers after a name give its tiles: 12 times 3 makes 36, and a single 4 makes one row
    // of 4. A zero count declares no strip, nor does 65536 times 65536, which is 2 to the 32nd and
    // would wrap to 0 in 32 bits.
    writeBlankSheet(assets, "v1.2/more",
                    {{"walk_12_3_x", {0, 0, 24, 9}},
                     {"hero_4", {0, 10, 40, 10}},
                     {"flat_2_0", {0, 0, 4, 4}},
                     {"vast_65536_65536", {0, 0, 4, 4}}});
    EXPECT_EQ(util.getAnimatedSprite("hero")->getTileCount(), 24);
    util.loadSheets("v1.2/more.plist");

    EXPECT_EQ(util.getAnimatedSprite("walk")->getTileCount(), 36) << "a dot in the directory does no harm";
    EXPECT_EQ(util.getAnimatedSprite("hero")->getTileCount(), 4) << "the later strip replaces the earlier";
    EXPECT_EQ(util.getTiledTexture("btn")->getCol(), 0);
    for (const char* name : {"coin", "btn", "flat", "vast", "nobody"}) {
        // Merely asking whether a strip exists must not report it as missing; fetching it must,
        // and exactly once.
        EXPECT_FALSE(util.isAnimatedSprite(name)) << name;
        EXPECT_THAT(engine::takeMissing(), ElementsAre());
        EXPECT_EQ(util.getAnimatedSprite(name), nullptr) << name;
        EXPECT_THAT(engine::takeMissing(), ElementsAre(name));
    }
}

TEST_F(Resources, AnUnreadableSheetIsLoggedAndSkipped) {
    assets.write("torn.plist", "<plist><dict><key>fra");
    assets.write("empty.plist", "<plist><dict/></plist>");
    writeBlankSheet(assets, "damaged", {{"ghost_2", {0, 0, 4, 4}}});
    // Overwrites the good archive, so that the plist still reads but its picture doesn't. The
    // strip "ghost" must then not be declared, and the strips loaded earlier must stay.
    assets.write("damaged.pvr.ccz", "rubbish");

    for (const std::string sheet : {"absent", "torn", "empty", "damaged"}) {
        util.loadSheets(sheet + ".plist");
        EXPECT_TRUE(log.contains(sheet)) << sheet;
    }
    EXPECT_FALSE(util.isAnimatedSprite("ghost"));
    EXPECT_TRUE(util.isAnimatedSprite("hero"));
}

TEST_F(Resources, LooseImagesLoadAsTexturesAndStripsAndAReplacedStripIsReleased) {
    for (const char* file : {"loose/sky.png", "loose/bird_4_2.png", "other/bird_2.png"}) {
        assets.write(file, engine::encodePng(blankImage(16, 8)));
    }
    // "absent.png" has no file: its texture is null, and the names listed after it still load.
    util.setFileListPool("loose", {"sky.png", "absent.png", "bird_4_2.png"});
    util.setFileListPool("other", {"bird_2.png"});
    util.loadImage("loose");
    EXPECT_EQ(util.getTexture("sky")->size().width, 16);
    EXPECT_EQ(util.getTexture("absent"), nullptr);

    const engine::Texture* first = util.getTiledTexture("bird")->getTexture();
    const int holders = first->useCount();
    util.loadImage("other");
    // The replaced strip gives up its one hold. The bare pointer stays readable only because
    // something else still holds the texture.
    EXPECT_EQ(first->useCount(), holders - 1);
    // "bird_2" cuts the picture of 16 by 8 into two tiles of 8 by 8, where "bird_4_2" made eight
    // of 4 by 4.
    EXPECT_EQ(util.getAnimatedSprite("bird")->getContentSize(), (engine::Size{8, 8}));
}

TEST_F(Resources, WhatIsMissingIsReportedAndHarmless) {
    // A missing figure is an empty sprite and not null, so callers can add and animate it
    // unchecked; `getAnimatedSprite` gives null for the same name.
    AnimatedSprite* figure = util.getFigure("nobody");
    scene->addChild(figure);
    figure->animate(animWalk);
    play(1);
    EXPECT_TRUE(figure->worldBounds().empty());
    EXPECT_TRUE(util.getButtonSprite("nothing")->getRect().empty());
    EXPECT_EQ(util.getRenderSprite("nowhere")->getWidth(), 0);
    // The names come in the order of the requests. The figure is reported by its strip's name, the
    // others with ".png" added.
    EXPECT_THAT(engine::takeMissing(), ElementsAre("nobody", "nothing.png", "nowhere.png"));

    EXPECT_EQ(util.getParticle("absent.plist"), nullptr);
    EXPECT_EQ(util.getParticle3D("absent.pu", "absent.material"), nullptr);
    util.resetAllTexture();
}

TEST_F(Resources, TheReleaseLetsGoOfEverythingExactlyOnce) {
    assets.write("dot.png", engine::encodePng(blankImage(2, 2)));
    assets.write("dots.plist",
                 "<plist><dict><key>texture</key><string>dot.png</string>"
                 "<key>burst</key><real>1</real></dict></plist>");
    const std::vector<engine::Ref<engine::Node>> nodes{util.getSprite("coin"),
                                                       util.getButtonSprite("coin"),
                                                       util.getAnimatedSprite("hero"),
                                                       util.getScaleSprite("coin"),
                                                       util.getRenderSprite("coin"),
                                                       util.getScreenCover(),
                                                       util.getParticle("dots.plist"),
                                                       util.getParticle("dots.plist"),
                                                       util.getText(0, 0, 20, "a", false, FontType::RobotoSlab)};
    // Some are in the scene, some below each other and the rest nowhere. Each holds itself through an action.
    for (engine::Node* node : nodes) {
        ASSERT_NE(node, nullptr);
        // The action owns a reference to the node that owns the action, a cycle that would keep
        // the node alive for 60 seconds. The release has to drop the actions to break it.
        node->after(60, [self = engine::Ref(node)] {});
    }
    scene->addChild(nodes[0]);
    nodes[0]->addChild(nodes[1]);
    scene->addChild(nodes[6]);

    util.resetAllTexture();
    // A second release must find nothing left; if it let go of a node again, the count below would
    // be off.
    util.resetAllTexture();
    play(0.1f);
    // The one hold left is that of `nodes` itself.
    for (const engine::Node* node : nodes) EXPECT_EQ(node->useCount(), 1);
    EXPECT_TRUE(scene->getChildren().empty());
    EXPECT_TRUE(util.getButtonList().empty());
    EXPECT_FALSE(util.isAnimatedSprite("hero"));
    EXPECT_EQ(director.frames().find("coin.png"), nullptr);

    // After a release the same sheet must load afresh.
    util.loadSheets("sheets/test.plist");
    EXPECT_NE(util.getAnimatedSprite("hero"), nullptr);
}

}  // namespace
