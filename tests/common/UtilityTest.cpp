/*
 * Pins the exact results of the text, byte and table helpers, mostly at their edges: empty input,
 * repeated separators, the largest number.
 */
#include <gmock/gmock.h>

#include "Classes/common/Animations.h"
#include "Classes/common/Constants.h"
#include "Classes/common/Utility.h"

namespace {

using testing::ElementsAre;

TEST(Utility, ConvertsBetweenNumbersAndText) {
    EXPECT_EQ(longToString(INT64_MAX), "9223372036854775807");
    EXPECT_EQ(floatToString(0.1f), "0.1");
    EXPECT_EQ(floatToString(100), "100");
    // Six significant digits are kept, so 1234567 loses its last one and is rounded.
    EXPECT_EQ(floatToString(1234567), "1.23457e+06");
    EXPECT_EQ(stringToInt(" -42abc"), -42);
    EXPECT_EQ(stringToInt("abc"), 0);
}

TEST(Utility, SplitsText) {
    // Empty pieces are kept: four commas give five pieces. Splitting at whitespace, below, drops
    // them.
    EXPECT_THAT(splitString(",a,,b,", ","), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(splitString("a::b:c", "::"), ElementsAre("a", "b:c"));
    EXPECT_THAT(splitString("", ","), ElementsAre(""));
    // An empty separator splits nothing, and the text comes back as one piece.
    EXPECT_THAT(splitString("abc", ""), ElementsAre("abc"));
    EXPECT_THAT(splitWhitespace("  x\ty\n"), ElementsAre("x", "y"));
}

TEST(Utility, SwapsBytes) {
    std::uint64_t word = 0x0102030405060708;
    swapBytes64(&word);
    EXPECT_EQ(word, 0x0807060504030201u);
}

TEST(Constants, TablesLineUpWithTheirEnumerations) {
    EXPECT_EQ(itemFrameName(ItemKind::Ken, 7), "ken7");
    EXPECT_STREQ(kindSpriteName[ItemKind::Otomo], "otomo");
    EXPECT_STREQ(statusName[StatIndex::Un], "Luck");
}

TEST(Constants, AThrowHoldsItsLastTile) {
    EXPECT_THAT(throwFrames(12, 2), ElementsAre(12, 13, 13, 13, 13, 14, 14));
    // Frames times delay is the length of the whole animation in milliseconds, which must hold
    // however the two are balanced.
    EXPECT_EQ(animThrow.frames.size() * animThrow.delayMs, 560u);
    EXPECT_EQ(animMonThrow.frames.size() * animMonThrow.delayMs, 460u);
}

}  // namespace
