/*
 * Hands out random bits and the time from replaceable functions, falling back to the system while
 * none is set.
 */
#include "engine/base/Environment.h"

#include <cstdlib>
#include <ctime>
#include <random>

namespace engine {
namespace {

std::function<std::uint32_t()> randomSource;
std::function<std::int64_t()> calendarClock;

}  // namespace

std::uint32_t randomBits() {
    return randomSource ? randomSource() : arc4random();
}

void setRandomSource(std::function<std::uint32_t()> source) {
    randomSource = std::move(source);
}

void seedRandom(std::uint32_t seed) {
    // The lambda owns the generator and is mutable because each call advances it; equal seeds give
    // equal sequences.
    setRandomSource([generator = std::mt19937(seed)]() mutable { return static_cast<std::uint32_t>(generator()); });
}

std::int64_t calendarTime() {
    return calendarClock ? calendarClock() : std::time(nullptr);
}

void setCalendarClock(std::function<std::int64_t()> clock) {
    calendarClock = std::move(clock);
}

}  // namespace engine
