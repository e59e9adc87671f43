/*
 * Checks that a seed fixes the random draws: equal seeds repeat both values, while 7 and 8 differ.
 */
#include <gtest/gtest.h>

#include "engine/base/Environment.h"

TEST(Environment, ASeedReplaysTheSameDraws) {
    const auto firstDraws = [](std::uint32_t seed) {
        engine::seedRandom(seed);
        return std::array{engine::randomBits(), engine::randomBits()};
    };
    EXPECT_EQ(firstDraws(7), firstDraws(7));
    EXPECT_NE(firstDraws(7), firstDraws(8));
    engine::setRandomSource(nullptr);
}
