#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Info;
struct Motimono;

namespace rules {

/// The gems that a full refill costs.
inline constexpr int staminaRefillPrice = 15;

/// What the bonds with these buddies add to the maximum.
int staminaBonus(const std::vector<std::shared_ptr<Motimono>>& buddies);

int staminaMax(const Info& info, int bonus);

/// `time` (seconds since 1970) in the form that `Info::timestamp` holds: universal time, within 1970 to 9999. Stamps
/// in the local time of older versions are still read.
std::string staminaTimestamp(std::int64_t time);

/// The wait for full stamina. The seconds count down from 60.
struct StaminaWait {
    int minutes;
    int seconds;

    bool operator==(const StaminaWait&) const = default;
};

/// Adds a point for each whole minute since `info.timestamp`, and moves the timestamp on by those minutes. Gives the
/// wait that remains, or nothing once stamina is full.
std::optional<StaminaWait> regenerateStamina(Info& info, int max, std::int64_t now);

}  // namespace rules
