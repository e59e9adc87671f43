/*
 * Plays the screen effects on a bare scene and looks at the nodes they leave at chosen moments. It
 * covers the two wipes and their input lock, the random choice of clerks by stage, and the letters
 * and burst of a cleared stage.
 */
#include <set>

#include "Classes/toolkit/Celebration.h"
#include "Classes/toolkit/Transitions.h"
#include "engine/base/Environment.h"
#include "tests/toolkit/ToolkitTest.h"

namespace {

using Effects = ToolkitTest;

TEST_F(Effects, TheWipesCoverTheScreenInTime) {
    writeBlankSheet(assets, "wipe", {{"kuro", {0, 0, 39, 640}}});
    util.loadSheets("wipe.plist");
    // Follows the strips from the left and stops growing at a gap: strips at 0 to 39, 39 to 78 and
    // 100 to 139 give 78. This relies on the children standing in order from left to right.
    const auto coveredUpTo = [this] {
        float edge = 0;
        for (const engine::Node* strip : scene->getChildren()) {
            if (strip->worldBounds().x <= edge) edge = strip->worldBounds().maxX();
        }
        return edge;
    };

    showPassingWipe(util, *scene);
    play(1);
    EXPECT_GE(coveredUpTo(), 1136);
    play(2);
    EXPECT_TRUE(scene->getChildren().empty());
    EXPECT_FALSE(state.inputLock);

    // Unlike the passing wipe, this one ends with the screen covered and the input locked.
    showWipe(util, *scene);
    play(0.5f);
    EXPECT_LT(coveredUpTo(), 568);
    play(wipeSeconds - 0.5f);
    EXPECT_GE(coveredUpTo(), 1136);
    EXPECT_TRUE(state.inputLock);
}

TEST_F(Effects, MoreClerksAppearAsThePlayerAdvances) {
    // The fixed seed makes the draws repeatable, and 500 of them are plenty to meet each of at
    // most 15 clerks.
    engine::seedRandom(1);
    const std::pair<int, std::set<int>> cases[]{{40, {0, 1, 2, 3, 4, 5, 6}},
                                                {60, {0, 1, 2, 3, 4, 5, 6, 7}},
                                                {61, {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16}}};
    for (const auto& [stage, clerks] : cases) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(randomClerk(stage));
        EXPECT_EQ(seen, clerks) << stage;
    }
    // Takes the seeded source away again, so that later tests don't depend on it.
    engine::setRandomSource(nullptr);
}

TEST_F(Effects, TheLettersOfClearComeInTurnAndABurstTidiesUp) {
    const auto letters = showClearLetters(util, *scene, {.zOrder = 20, .sink = 0, .firstDelay = 1.5f, .hold = 2});
    showBurst(*scene, {1, 1});
    play(1.75f);
    // Only the five letters are left by now; the burst has removed its own nodes.
    EXPECT_EQ(scene->getChildren().size(), 5U);
    EXPECT_EQ(letters.front()->getOpacity(), 255);
    EXPECT_EQ(letters.back()->getOpacity(), 0);
    play(2.6f);
    EXPECT_EQ(letters.front()->getOpacity(), 0);
    EXPECT_EQ(letters.back()->getOpacity(), 255);
    EXPECT_NEAR(letters.back()->getY(), 320, 0.01);
}

}  // namespace
