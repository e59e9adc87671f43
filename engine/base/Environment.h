#pragma once

#include <cstdint>
#include <functional>

// The two things that differ from run to run. Replace both, and a list of touches replays a run exactly.
namespace engine {

/// The next 32 random bits. Every chance in the game comes from here.
std::uint32_t randomBits();

/// Replaces the random source; null restores the system's.
void setRandomSource(std::function<std::uint32_t()> source);

/// Replaces the random source by a repeatable one.
void seedRandom(std::uint32_t seed);

/// Seconds since 1970.
std::int64_t calendarTime();

/// Replaces the calendar clock; null restores the system's.
void setCalendarClock(std::function<std::int64_t()> clock);

}  // namespace engine
