/*
 * Checks the sprites, buttons, rectangles and animated figures that ResourceUtil makes. Many
 * expected rectangles follow from the frame sizes written by ToolkitTest, with fractions cut off,
 * so a change to that sheet changes the numbers here. Figures reads the tile a hero shows back
 * from its texture rectangle and samples it as time passes.
 */
#include "engine/actions/Actions.h"
#include "tests/toolkit/ToolkitTest.h"

namespace {

using engine::Rect;
using engine::Vec2;
using Sprites = ToolkitTest;

TEST_F(Sprites, ChildrenAreNumberedByCount) {
    ExSprite* panel = util.getSprite("coin");
    const std::vector<ExSprite*> child{util.getSprite("coin"), util.getSprite("coin"), util.getSprite("coin"),
                                       util.getSprite("coin")};
    panel->addChild(child[0]);
    panel->addChild(child[1]);
    child[0]->removeFromParent();
    // One child is left at this point, so child[2] is numbered 1, the same as child[1]; a search
    // for 1 finds the earlier of the two.
    panel->addChild(child[2]);
    panel->addChild(child[3], 5);

    EXPECT_EQ(child[2]->getIndex(), 1);
    EXPECT_EQ(panel->getChildByIndex(1), child[1]);
    EXPECT_EQ(panel->getChildByIndex(0), nullptr);
    EXPECT_EQ(panel->getChildByIndex(2), nullptr) << "a child added with a z order has no number";
}

TEST_F(Sprites, AButtonsRectangleFollowsOnlyAPlainPanel) {
    ButtonSprite* button = util.getButtonSprite("coin");
    button->setPosition(100.7f, 50.2f);
    button->setScale(2);
    // The position is cut to (100, 50) and the scale is ignored: the 80 by 40 frame reaches to
    // (180, 90), its far edge included.
    EXPECT_TRUE(button->isTouchPoint({180, 90}));
    EXPECT_FALSE(button->isTouchPoint({180.5f, 90}));

    const Rect own{100, 50, 80, 40};
    // Only the plain sprite adds its own position, 10.5 cut to 10, giving 100 + 10 and 50 + 20.
    const std::pair<engine::Node*, Rect> panels[]{{util.getSprite("coin"), {110, 70, 80, 40}},
                                                  {util.getScaleSprite("coin"), own},
                                                  {util.getButtonSprite("coin"), own},
                                                  {util.getScreenCover(), own}};
    for (const auto& [panel, rect] : panels) {
        panel->setPosition(10.5f, 20);
        panel->addChild(button);
        EXPECT_EQ(button->getRect(), rect);
    }
}

TEST_F(Sprites, OnlyATwoFrameButtonLooksDisabled) {
    ButtonSprite* plain = util.getButtonSprite("coin");
    ButtonSprite* twoFaced = util.getButtonSprite("coin", "grey");
    plain->setEnabled(false);
    twoFaced->setEnabled(false);
    EXPECT_FALSE(plain->getEnabled());
    EXPECT_EQ(plain->getSpriteFrame().name, "coin.png");
    EXPECT_EQ(twoFaced->getSpriteFrame().name, "grey.png");

    // Without its frame the button still becomes enabled but keeps the grey look.
    director.frames().clear();
    twoFaced->setEnabled(true);
    EXPECT_TRUE(twoFaced->getEnabled());
    EXPECT_EQ(twoFaced->getSpriteFrame().name, "grey.png");
}

TEST_F(Sprites, RectanglesAreCutToWholePointsAndKeepTheirLeftEdge) {
    // Cutting goes towards zero, so -3.7 becomes -3 and not -4; likewise 0.5 * 255 = 127.5 becomes
    // 127.
    Rectangle* box = util.getRectangle(10.9f, -3.7f, 5.5f, 2);
    EXPECT_EQ(box->worldBounds(), (Rect{10, -3, 5, 2}));
    EXPECT_EQ(box->getColor(), engine::black);
    box->setWidth(40);
    box->setColor(1, 0.5f, 0);
    EXPECT_EQ(box->worldBounds(), (Rect{10, -3, 40, 2}));
    EXPECT_EQ(box->getColor(), (engine::Color{255, 127, 0}));
}

TEST_F(Sprites, ASnapshotStandsOnItsBottomCentre) {
    RenderSprite* snapshot = util.getRenderSprite("grey");
    EXPECT_EQ(snapshot->getPosition(), (Vec2{0, 20}));
    snapshot->setPosition({40, 0});
    EXPECT_EQ(snapshot->getChildByIndex(0)->worldBounds(), (Rect{0, 0, 80, 40}));
    // setX counts from the left edge, unlike setPosition, whose x of 40 is the centre of a width
    // of 80.
    snapshot->setX(100);
    EXPECT_EQ(snapshot->getSprite()->worldBounds(), (Rect{100, 0, 80, 40}));
    EXPECT_EQ(util.getRenderSprite("coin")->getWidth(), 80);
}

TEST_F(Sprites, ANineSliceFallsBackOnAFile) {
    assets.write("balloon.png", engine::encodePng(blankImage(9, 6)));
    EXPECT_EQ(util.getScaleSprite("balloon")->worldBounds(), (Rect{0, 0, 9, 6}));
    EXPECT_TRUE(engine::takeMissing().empty());
}

class Figures : public ToolkitTest {
protected:
    Figures() { scene->addChild(hero); }

    int tile() const {
        const Rect& rect = hero->getTextureRect();
        // Tiles are 32 points wide, three to a row. The cast drops the half point found in some
        // rectangles: y 288.5 gives row 7 and x 264 column 2, so the tile is 7 * 3 + 2 = 23.
        return static_cast<int>(rect.y - 64) / 32 * 3 + static_cast<int>(rect.x - 200) / 32;
    }

    /// The tiles seen in the middle of five steps of 0.2 s.
    std::vector<int> watch() {
        std::vector<int> tiles;
        for (int i = 0; i < 5; ++i) {
            play(0.1f);
            tiles.push_back(tile());
            play(0.1f);
        }
        return tiles;
    }

    AnimatedSprite* hero = util.getAnimatedSprite("hero");
};

TEST_F(Figures, SequencesLoopOrRestAndSkipAbsentTiles) {
    // The hero has tiles 0 to 23. The last sequence holds only the absent 24, so the hero keeps 23
    // from the case before it.
    const std::pair<AnimateData, std::vector<int>> cases[]{{{{9, 10, 11}, 200, true}, {9, 10, 11, 9, 10}},
                                                           {{{0, 99, -1, 1}, 200, true}, {0, 1, 0, 1, 0}},
                                                           {{{3, 4, 23}, 200, false}, {3, 4, 23, 23, 23}},
                                                           {{{24}, 200, true}, {23, 23, 23, 23, 23}}};
    for (const auto& [animation, tiles] : cases) {
        hero->animate(animation);
        EXPECT_EQ(watch(), tiles);
    }
    EXPECT_EQ(hero->getTextureRect(), (Rect{264, 288, 32, 32}));

    hero->animate(10, false);
    EXPECT_EQ(watch().back(), 23);
    EXPECT_EQ(hero->getTextureRect().y, 288.5f);
}

TEST_F(Figures, AnimatingAndStoppingCancelOtherActions) {
    const auto stepRight = [this] { hero->runAction(engine::act::moveBy(0.5f, {10, 0})); };
    stepRight();
    hero->stopAnimation(2);
    play(1);
    EXPECT_FLOAT_EQ(hero->getX(), 10) << "nothing is stopped on a figure that never played";

    stepRight();
    // animate cancels the step begun just before it, and the one begun after it runs on, so x
    // grows by 10 and not 20.
    hero->animate(animWalk);
    stepRight();
    play(1);
    EXPECT_FLOAT_EQ(hero->getX(), 20);

    stepRight();
    hero->stopAnimation(4);
    // Tile 24 does not exist, so the figure stays on tile 4: column 1, row 1.
    hero->stopAnimation(24);
    play(1);
    EXPECT_FLOAT_EQ(hero->getX(), 20);
    EXPECT_EQ(hero->getTextureRect(), (Rect{232, 96.5f, 32, 32}));
}

}  // namespace
