#pragma once

#include <cstdint>
#include <map>
#include <string>

// Each trial throws a std::exception at the first fault that it sees, and leaves crashes and leaks to the sanitizers.
namespace soak {

/// How often each thing happened.
using Tally = std::map<std::string, std::int64_t>;

/// Plays at random. The seed decides the save to begin with, the settings, the inputs and the game's own luck.
Tally playAtRandom(std::uint32_t seed, int inputs);

/// Interrupts a change to the save ("start", "trade", "arena", "battle", "event" or "event-in-town") at every
/// `stride`th write to the disk.
Tally interruptSaving(const std::string& change, int stride);

/// Gives each of the readers that many damaged files, and uses whatever it makes of them.
Tally readDamagedFiles(std::uint32_t seed, int files);

}  // namespace soak
